#include "Rivers.h"

#include "Islands.h"
#include "Random.h"
#include "ValueNoise.h"
#include "WaterDistance.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <utility>

namespace arvenna {

namespace {

// One river for so many land cells.
constexpr int LandCellsPerRiver = 80;
// A river shorter than this is a stream the map does not show.
constexpr int ShortestRiver = 3;
// A river runs major from this many cells below its source.
constexpr int MajorRiverLength = 9;
// A source keeps this many steps (each way) from any river already laid.
constexpr int SourceSpacing = 3;
// Small bumps on the ground that make a river wind instead of running
// straight down a slope: lattice cells and a share of their height.
constexpr int BumpCell = 6;
constexpr int BumpDivisor = 5;
// Hills and mountains stand above the ground around them, so that the
// rivers that rise on them run off their flanks.
constexpr int HillRise = NoiseMax / 24;
constexpr int MountainRise = NoiseMax / 10;
// How much higher a cell waits to be drained, rather than lengthening a
// straight run past LongestStraightRiver, before it gives in.
constexpr int TurnPatience = NoiseMax / 64;
constexpr int TurnWaits = 4;

// The four steps between neighbours, in the order of ForEachNeighbour.
int StepBetween(int from, int to, int width)
{
    if (to == from - width)
        return 0;
    if (to == from - 1)
        return 1;
    if (to == from + width)
        return 2;
    return 3;
}

struct RiverCell {
    bool river = false;
    bool major = false;
    int length = 0;  // cells from the farthest source, this one included
    int next = -1;   // the cell the river runs on to; -1 at the sea
};

// The course of a new river and how it ends.
struct Course {
    std::vector<int> cells;  // from the source down
    int joins = -1;          // the river cell it runs into; -1 at the sea
    bool failed = false;     // it cannot be laid
};

class RiverLayer {
public:
    RiverLayer(const MapGrid& grid, const Drainage& drainage, const SymmetryGroup& symmetry)
        : grid_(grid), drainage_(drainage), symmetry_(symmetry), width_(grid.width()), height_(grid.height()),
          rivers_(grid.cells().size()), scratch_(grid.cells().size(), 0)
    {}

    bool nearRiver(int cell, int reach) const
    {
        return AnyWithin(width_, height_, cell, reach, [&](int near) { return rivers_[near].river; });
    }

    // The cells from `source` down the drainage to the cell beside the sea,
    // or to the first cell beside a river already laid, which the new river
    // joins there (when that river lies no higher). Empty when the water
    // never reaches the sea, cannot join, or bends back beside itself.
    Course courseFrom(int source)
    {
        Course course = followDrainage(source);
        for (int cell : course.cells)
            scratch_[cell] = 0;
        if (course.failed)
            return {};
        return course;
    }

    // Whether the course may be laid: it joins no river at its mouth nor
    // beside it, keeps a cell away from its own images, and makes no
    // straight line of river longer than LongestStraightRiver.
    bool fits(const Course& course)
    {
        const auto isMouth = [&](int cell) { return rivers_[cell].river && rivers_[cell].next < 0; };
        if (course.joins >= 0) {
            bool apart = !isMouth(course.joins);
            ForEachNeighbour(width_, height_, course.joins, [&](int near) { apart = apart && !isMouth(near); });
            if (!apart)
                return false;
        }
        for (int cell : course.cells)
            scratch_[cell] = 1;
        bool fits = true;
        for (int cell : course.cells) {
            fits = fits && longestLineThrough(cell) <= LongestStraightRiver;
            for (int move = 1; move < symmetry_.order() && fits; ++move) {
                const int image = symmetry_.image(move, cell);
                fits = !scratch_[image];
                ForEachNeighbour(width_, height_, image, [&](int near) { fits = fits && !scratch_[near]; });
            }
        }
        for (int cell : course.cells)
            scratch_[cell] = 0;
        return fits;
    }

    // Lays the course at every image, then carries its length (and, at a
    // junction, its majority) down the river it joins.
    void lay(const Course& course)
    {
        int length = 0;
        for (std::size_t k = 0; k < course.cells.size(); ++k) {
            ++length;
            const int next = k + 1 < course.cells.size() ? course.cells[k + 1] : course.joins;
            atEveryImage(course.cells[k], [&](RiverCell& r, int move) {
                r = {true, length >= MajorRiverLength, length, next < 0 ? -1 : symmetry_.image(move, next)};
            });
        }
        const bool junction = course.joins >= 0;
        for (int cell = course.joins; cell >= 0; cell = rivers_[cell].next) {
            ++length;
            atEveryImage(cell, [&](RiverCell& r, int) {
                r.length = std::max(r.length, length);
                r.major = r.major || junction || r.length >= MajorRiverLength;
            });
        }
    }

    const std::vector<RiverCell>& rivers() const { return rivers_; }

private:
    // courseFrom, with the cells followed marked in scratch_.
    Course followDrainage(int source)
    {
        Course course;
        const Tile* cells = grid_.cells().data();
        for (int cell = source; IsLand(cells[cell]); cell = drainage_.down[cell]) {
            // A course that bends back beside itself would draw a loop.
            const int before = course.cells.empty() ? -1 : course.cells.back();
            bool loops = false;
            ForEachNeighbour(width_, height_, cell,
                             [&](int near) { loops = loops || (near != before && scratch_[near] != 0); });
            course.cells.push_back(cell);
            scratch_[cell] = 1;
            int beside = 0;
            ForEachNeighbour(width_, height_, cell, [&](int near) {
                if (rivers_[near].river) {
                    ++beside;
                    course.joins = near;
                }
            });
            course.failed = loops || beside > 1 || drainage_.down[cell] < 0
                            || (beside == 1 && drainage_.level[course.joins] > drainage_.level[cell]);
            if (course.failed || beside == 1)
                return course;
        }
        return course;
    }

    bool riverOrCourse(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width_ || y >= height_)
            return false;
        const int i = y * width_ + x;
        return rivers_[i].river || scratch_[i];
    }

    // The longest run of river cells in a row or a column through the cell.
    int longestLineThrough(int cell) const
    {
        const int x = cell % width_;
        const int y = cell / width_;
        int longest = 0;
        for (auto [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
            int run = 1;
            for (int k = 1; riverOrCourse(x + k * dx, y + k * dy); ++k)
                ++run;
            for (int k = 1; riverOrCourse(x - k * dx, y - k * dy); ++k)
                ++run;
            longest = std::max(longest, run);
        }
        return longest;
    }

    // Sets a river cell and every image of it alike.
    template <typename Change> void atEveryImage(int cell, Change change)
    {
        for (int move = 0; move < symmetry_.order(); ++move)
            change(rivers_[symmetry_.image(move, cell)], move);
    }

    const MapGrid& grid_;
    const Drainage& drainage_;
    const SymmetryGroup& symmetry_;
    int width_;
    int height_;
    std::vector<RiverCell> rivers_;
    std::vector<std::uint8_t> scratch_;  // the course being followed or tried
};

void ApplyRiver(Tile& tile, bool major)
{
    tile.river = true;
    if (major) {
        // Hills would read as mountains with a major river: a wide valley keeps none.
        tile.hills = false;
        tile.major = 1;
    } else {
        // Mountains would turn the river major: the river wears them down to hills.
        tile.major = 0;
    }
}

// The land in the upper half of its island's rise above the sea: where
// an island without hills has its springs.
std::vector<std::uint8_t> HighGround(const MapGrid& grid, const std::vector<std::int32_t>& elevation)
{
    const Islands islands = FindIslands(grid);
    std::vector<std::int32_t> lowest(islands.size.size(), NoiseMax);
    std::vector<std::int32_t> highest(islands.size.size(), 0);
    for (std::size_t i = 0; i < elevation.size(); ++i) {
        if (const int island = islands.of[i]; island >= 0) {
            lowest[island] = std::min(lowest[island], elevation[i]);
            highest[island] = std::max(highest[island], elevation[i]);
        }
    }
    std::vector<std::uint8_t> high(elevation.size(), 0);
    for (std::size_t i = 0; i < elevation.size(); ++i) {
        if (const int island = islands.of[i]; island >= 0)
            high[i] = 2 * (elevation[i] - lowest[island]) >= highest[island] - lowest[island];
    }
    return high;
}

// Cells on the way down from each cell to the water, by the drainage.
std::vector<int> StepsToWater(const Drainage& drainage)
{
    constexpr int Unknown = -1;
    std::vector<int> steps(drainage.down.size(), Unknown);
    std::vector<int> way;
    for (std::size_t start = 0; start < steps.size(); ++start) {
        // Down to a cell already counted (or the water), then count back up.
        int cell = static_cast<int>(start);
        way.clear();
        while (cell >= 0 && steps[cell] == Unknown) {
            way.push_back(cell);
            cell = drainage.down[cell];
        }
        int counted = cell >= 0 ? steps[cell] : -1;
        for (auto it = way.rbegin(); it != way.rend(); ++it)
            steps[*it] = ++counted;
    }
    return steps;
}

}  // namespace

namespace {

// The flood behind DrainLand: cells are drained lowest first, each to a
// drained neighbour.
class Flood {
public:
    Flood(const MapGrid& grid, const std::vector<std::int32_t>& ground, std::uint64_t seed)
        : cells_(grid.cells().data()), width_(grid.width()), height_(grid.height()), ground_(ground), seed_(seed)
    {
        const int count = width_ * height_;
        drainage_.down.assign(count, -1);
        drainage_.level.assign(ground.begin(), ground.end());
        queued_.assign(count, -1);
        done_.assign(count, 0);
        step_.assign(count, 0);
        run_.assign(count, 0);
        waited_.assign(count, 0);
    }

    Drainage drain()
    {
        for (int i = 0; i < width_ * height_; ++i) {
            if (IsOpenWater(cells_[i]))
                push(ground_[i], i);
        }
        while (!front_.empty()) {
            const auto level = static_cast<std::int32_t>(front_.top().first >> 32);
            const int cell = front_.top().second;
            front_.pop();
            if (done_[cell])
                continue;  // drained out of turn
            if (!IsLand(cells_[cell])) {
                finish(cell, -1, level);
                continue;
            }
            // Down to the lowest drained neighbour that keeps the run short;
            // a cell with none waits a little for another neighbour to drain.
            auto [down, straight] = waysDown(cell);
            if (down < 0 && waited_[cell] < TurnWaits) {
                ++waited_[cell];
                push(level + TurnPatience, cell);
                continue;
            }
            if (down < 0)
                down = turnIntoWaitingNeighbour(cell);
            finish(cell, down >= 0 ? down : straight, level);
        }
        return std::move(drainage_);
    }

private:
    using Entry = std::pair<std::uint64_t, int>;  // the level, then a shuffled order; the cell

    // Lowest first; equal levels (the floor of a filled basin) in an order
    // shuffled by the seed, so that water finds a winding way across.
    void push(std::int32_t level, int cell)
    {
        const std::uint64_t order = Mix64(seed_ ^ static_cast<std::uint64_t>(cell)) >> 32;
        front_.push({static_cast<std::uint64_t>(level) << 32 | order, cell});
        queued_[cell] = level;
    }

    // The steps in a straight line from `cell` when it drains to `down`.
    int runThrough(int cell, int down) const
    {
        const int way = StepBetween(cell, down, width_);
        return IsLand(cells_[down]) && step_[down] == way ? run_[down] + 1 : 1;
    }

    // The lowest drained neighbour that keeps the line short, and the lowest
    // that would not; -1 for none.
    std::pair<int, int> waysDown(int cell) const
    {
        int best = -1;
        int bestStraight = -1;
        const auto lower = [&](int a, int b) { return b < 0 || drainage_.level[a] < drainage_.level[b]; };
        ForEachNeighbour(width_, height_, cell, [&](int near) {
            if (!done_[near])
                return;
            if (runThrough(cell, near) + 1 > LongestStraightRiver) {
                if (lower(near, bestStraight))
                    bestStraight = near;
            } else if (lower(near, best)) {
                best = near;
            }
        });
        return {best, bestStraight};
    }

    // Two cells beside each other can each wait for the other: a neighbour
    // still waiting that can turn drains first, out of its turn, and the cell
    // drains into it. -1 when no neighbour can.
    int turnIntoWaitingNeighbour(int cell)
    {
        int found = -1;
        ForEachNeighbour(width_, height_, cell, [&](int near) {
            if (found >= 0 || done_[near] || queued_[near] < 0 || !IsLand(cells_[near]))
                return;
            const int nearDown = waysDown(near).first;
            if (nearDown < 0)
                return;
            // The line through the cell, the neighbour and its way down.
            const bool inLine = StepBetween(cell, near, width_) == StepBetween(near, nearDown, width_);
            if (inLine && runThrough(near, nearDown) + 2 > LongestStraightRiver)
                return;
            finish(near, nearDown, queued_[near]);
            found = near;
        });
        return found;
    }

    // Drains the cell to `down` (-1 for water) at `level` or the level of
    // its way down, whichever is higher, and reaches its neighbours.
    void finish(int cell, int down, std::int32_t level)
    {
        if (down >= 0) {
            level = std::max(level, drainage_.level[down]);
            drainage_.down[cell] = down;
            run_[cell] = static_cast<std::uint8_t>(std::min(255, runThrough(cell, down)));
            step_[cell] = static_cast<std::uint8_t>(StepBetween(cell, down, width_));
        }
        drainage_.level[cell] = level;
        done_[cell] = 1;
        ForEachNeighbour(width_, height_, cell, [&](int to) {
            if (queued_[to] < 0 && IsLand(cells_[to]))
                push(std::max(level, ground_[to]), to);
        });
    }

    const Tile* cells_;
    int width_;
    int height_;
    const std::vector<std::int32_t>& ground_;
    std::uint64_t seed_;
    Drainage drainage_;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> front_;
    std::vector<std::int32_t> queued_;  // the level each cell was last queued at; -1 before
    std::vector<std::uint8_t> done_;
    std::vector<std::uint8_t> step_;    // of each cell to its way down
    std::vector<std::uint8_t> run_;     // steps in a straight line from each cell down: a line of cells is one longer
    std::vector<std::uint8_t> waited_;  // times a cell waited for a turn
};

}  // namespace

Drainage DrainLand(const MapGrid& grid, const std::vector<std::int32_t>& ground, std::uint64_t seed)
{
    return Flood(grid, ground, seed).drain();
}

void LayRivers(MapGrid& grid, const std::vector<std::int32_t>& elevation, std::uint64_t seed,
               const SymmetryGroup& symmetry)
{
    const int width = grid.width();
    const int height = grid.height();
    const Tile* cells = grid.cells().data();
    Random random(seed);
    std::vector<std::int32_t> ground = FractalNoise(width, height, random.fork(), BumpCell);
    symmetry.average(ground);
    for (std::size_t i = 0; i < ground.size(); ++i) {
        const int relief = !cells[i].hills ? 0 : cells[i].major ? MountainRise : HillRise;
        ground[i] = elevation[i] + ground[i] / BumpDivisor + relief;
    }
    const Drainage drainage = DrainLand(grid, ground, random.fork());
    const std::vector<int> shore = LandDistanceToWater(grid, 2);
    const std::vector<int> steps = StepsToWater(drainage);

    // Springs rise in the hills and mountains and on the high ground of
    // every island, away from the coast; the farthest from the sea first, so
    // that the long rivers are laid before the tributaries that join them.
    const std::vector<std::uint8_t> high = HighGround(grid, elevation);
    std::vector<std::pair<int, int>> springs;  // -(steps to the sea, shaken), cell
    int landCells = 0;
    for (int i = 0; i < width * height; ++i) {
        landCells += IsLand(cells[i]);
        if (IsLand(cells[i]) && (cells[i].hills || high[i]) && shore[i] >= 2 && drainage.down[i] >= 0) {
            const int shake = static_cast<int>(random.below(static_cast<std::uint32_t>(steps[i] / 2 + 1)));
            springs.push_back({-(steps[i] + shake), i});
        }
    }
    std::sort(springs.begin(), springs.end());

    RiverLayer layer(grid, drainage, symmetry);
    int wanted = landCells / LandCellsPerRiver;
    for (const auto& [key, source] : springs) {
        if (wanted <= 0)
            break;
        if (layer.nearRiver(source, SourceSpacing))
            continue;
        const Course course = layer.courseFrom(source);
        if (static_cast<int>(course.cells.size()) < ShortestRiver || !layer.fits(course))
            continue;
        layer.lay(course);
        wanted -= symmetry.order();
    }
    for (int i = 0; i < width * height; ++i) {
        if (layer.rivers()[i].river)
            ApplyRiver(grid.cells()[i], layer.rivers()[i].major);
    }
}

}  // namespace arvenna

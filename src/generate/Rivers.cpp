#include "Rivers.h"

#include "Random.h"
#include "ValueNoise.h"
#include "WaterDistance.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <tuple>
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
    // never reaches the sea or cannot join.
    Course courseFrom(int source) const
    {
        Course course;
        const Tile* cells = grid_.cells().data();
        for (int cell = source; IsLand(cells[cell]); cell = drainage_.down[cell]) {
            // A course that bends back beside itself would draw a loop.
            const int before = course.cells.empty() ? -1 : course.cells.back();
            bool loops = false;
            ForEachNeighbour(width_, height_, cell, [&](int near) {
                loops = loops || (near != before && std::find(course.cells.begin(), course.cells.end(), near) != course.cells.end());
            });
            if (loops)
                return {};
            course.cells.push_back(cell);
            int beside = 0;
            ForEachNeighbour(width_, height_, cell, [&](int near) {
                if (rivers_[near].river) {
                    ++beside;
                    course.joins = near;
                }
            });
            if (beside > 1 || (beside == 1 && drainage_.level[course.joins] > drainage_.level[cell]))
                return {};
            if (beside == 1)
                return course;
            if (drainage_.down[cell] < 0)
                return {};
        }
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
    std::vector<std::uint8_t> scratch_;  // the course being tried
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

// Cells on the way down from each cell to the water, by the drainage.
std::vector<int> StepsToWater(const Drainage& drainage, const std::vector<std::int32_t>& order)
{
    std::vector<int> steps(drainage.down.size(), 0);
    // Lowest first: a cell's way down is counted before the cells above it.
    std::vector<int> cells(drainage.down.size());
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = static_cast<int>(i);
    std::sort(cells.begin(), cells.end(), [&](int a, int b) { return std::pair{order[a], a} < std::pair{order[b], b}; });
    for (int cell : cells) {
        if (drainage.down[cell] >= 0)
            steps[cell] = steps[drainage.down[cell]] + 1;
    }
    return steps;
}

}  // namespace

Drainage DrainLand(const MapGrid& grid, const std::vector<std::int32_t>& ground, std::uint64_t seed)
{
    const int width = grid.width();
    const int height = grid.height();
    const int count = width * height;
    const Tile* cells = grid.cells().data();
    Drainage drainage;
    drainage.down.assign(count, -1);
    drainage.level.assign(ground.begin(), ground.end());
    std::vector<std::uint8_t> reached(count, 0);
    std::vector<std::uint8_t> done(count, 0);
    std::vector<std::uint8_t> step(count, 0);  // of each cell to its down cell
    // Steps in a straight line from each cell down: a line of cells is one longer.
    std::vector<std::uint8_t> run(count, 0);
    // Lowest first; equal levels (the floor of a filled basin) in an order
    // shuffled by the seed, so that water finds a winding way across.
    // Entries: level, the shuffled order, the cell, how often it has waited.
    using Entry = std::tuple<std::int32_t, std::uint32_t, int, int>;
    const auto order = [seed](int cell) {
        return static_cast<std::uint32_t>(Mix64(seed ^ static_cast<std::uint64_t>(cell)) >> 32);
    };
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> front;
    for (int i = 0; i < count; ++i) {
        if (IsOpenWater(cells[i])) {
            reached[i] = 1;
            front.push({ground[i], order(i), i, 0});
        }
    }
    while (!front.empty()) {
        // Named copies, not a structured binding: lambdas may not capture
        // those before clang 16.
        const Entry top = front.top();
        front.pop();
        const std::int32_t level = std::get<0>(top);
        const int cell = std::get<2>(top);
        if (IsLand(cells[cell])) {
            // Down to the lowest drained neighbour that keeps the run short;
            // a cell with none waits a little for another neighbour to drain.
            int best = -1;
            int bestStraight = -1;
            ForEachNeighbour(width, height, cell, [&](int near) {
                if (!done[near])
                    return;
                const int way = StepBetween(cell, near, width);
                const bool straight = IsLand(cells[near]) && step[near] == way && run[near] + 2 > LongestStraightRiver;
                if (straight) {
                    if (bestStraight < 0 || drainage.level[near] < drainage.level[bestStraight])
                        bestStraight = near;
                } else if (best < 0 || drainage.level[near] < drainage.level[best]) {
                    best = near;
                }
            });
            if (best < 0 && std::get<3>(top) < TurnWaits) {
                front.push({level + TurnPatience, std::get<1>(top), cell, std::get<3>(top) + 1});
                continue;
            }
            const int down = best >= 0 ? best : bestStraight;
            drainage.down[cell] = down;
            step[cell] = static_cast<std::uint8_t>(StepBetween(cell, down, width));
            run[cell] = IsLand(cells[down]) && step[down] == step[cell]
                            ? static_cast<std::uint8_t>(std::min(255, run[down] + 1))
                            : 1;
        }
        drainage.level[cell] = level;
        done[cell] = 1;
        ForEachNeighbour(width, height, cell, [&](int to) {
            if (reached[to] || !IsLand(cells[to]))
                return;
            reached[to] = 1;
            front.push({std::max(level, ground[to]), order(to), to, 0});
        });
    }
    return drainage;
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
    const std::vector<int> steps = StepsToWater(drainage, drainage.level);

    // Springs rise in the hills and mountains, away from the coast; the
    // farthest from the sea first, so that the long rivers are laid before
    // the tributaries that join them.
    std::vector<std::pair<int, int>> springs;  // -(steps to the sea, shaken), cell
    int landCells = 0;
    for (int i = 0; i < width * height; ++i) {
        landCells += IsLand(cells[i]);
        if (IsLand(cells[i]) && cells[i].hills && shore[i] >= 2 && drainage.down[i] >= 0)
            springs.push_back({-(steps[i] + static_cast<int>(random.below(static_cast<std::uint32_t>(steps[i] / 2 + 1)))), i});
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

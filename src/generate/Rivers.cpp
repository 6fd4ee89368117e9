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
// straight across flat land: lattice cells and a share of their height.
constexpr int BumpCell = 6;
constexpr int BumpDivisor = 5;

struct RiverCell {
    bool river = false;
    bool major = false;
    int length = 0;  // cells from the farthest source, this one included
    int next = -1;   // the cell the river runs on to; -1 at the sea
};

// The cells from `source` down to the cell before the sea or before a river
// already laid; empty when the water never reaches the sea.
std::vector<int> CourseFrom(int source, const std::vector<int>& down, const std::vector<RiverCell>& rivers,
                            const MapGrid& grid, int& joins)
{
    std::vector<int> course;
    joins = -1;
    for (int cell = source; cell >= 0 && IsLand(grid.cells()[cell]); cell = down[cell]) {
        if (rivers[cell].river) {
            joins = cell;
            return course;
        }
        course.push_back(cell);
        if (down[cell] < 0)
            return {};
    }
    return course;
}

// Whether the course keeps a cell away from the rivers already laid (its
// last cell may touch the river it joins) and from its own images, so that
// every river's end stays a clear mouth and no two rivers run side by side.
bool KeepsApart(const std::vector<int>& course, int joins, const std::vector<RiverCell>& rivers,
                const SymmetryGroup& symmetry, int width, int height, std::vector<std::uint8_t>& scratch)
{
    bool apart = true;
    for (std::size_t k = 0; k + (joins >= 0 ? 1 : 0) < course.size() && apart; ++k) {
        ForEachNeighbour(width, height, course[k], [&](int near) { apart = apart && !rivers[near].river; });
    }
    // A river that joins another keeps off its mouth, which must stay a river's end.
    const auto isMouth = [&](int cell) { return rivers[cell].river && rivers[cell].next < 0; };
    if (joins >= 0 && apart) {
        apart = !isMouth(joins);
        ForEachNeighbour(width, height, course.back(), [&](int near) { apart = apart && !isMouth(near); });
    }
    if (!apart || symmetry.order() == 1)
        return apart;
    for (int cell : course)
        scratch[cell] = 1;
    for (int cell : course) {
        for (int move = 1; move < symmetry.order() && apart; ++move) {
            const int image = symmetry.image(move, cell);
            apart = !scratch[image];
            ForEachNeighbour(width, height, image, [&](int near) { apart = apart && !scratch[near]; });
        }
    }
    for (int cell : course)
        scratch[cell] = 0;
    return apart;
}

// Sets a river cell and every image of it alike.
template <typename Change>
void AtEveryImage(int cell, const SymmetryGroup& symmetry, std::vector<RiverCell>& rivers, Change change)
{
    for (int move = 0; move < symmetry.order(); ++move)
        change(rivers[symmetry.image(move, cell)], move);
}

// Lays the course at every image, then carries its length (and, at a
// junction, its majority) down the river it joins.
void Lay(const std::vector<int>& course, int joins, const SymmetryGroup& symmetry, std::vector<RiverCell>& rivers)
{
    int length = 0;
    for (std::size_t k = 0; k < course.size(); ++k) {
        ++length;
        const int next = k + 1 < course.size() ? course[k + 1] : joins;
        AtEveryImage(course[k], symmetry, rivers, [&](RiverCell& r, int move) {
            r = {true, length >= MajorRiverLength, length, next < 0 ? -1 : symmetry.image(move, next)};
        });
    }
    const bool junction = joins >= 0;
    for (int cell = joins; cell >= 0; cell = rivers[cell].next) {
        ++length;
        AtEveryImage(cell, symmetry, rivers, [&](RiverCell& r, int) {
            r.length = std::max(r.length, length);
            r.major = r.major || junction || r.length >= MajorRiverLength;
        });
    }
}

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

// For every land cell, the neighbour its water runs to, found by flooding
// from the sea upwards so that every basin drains; -1 for water, arctic and
// land the sea cannot reach. Basins fill in an order the seed shuffles.
std::vector<int> DrainageDirections(const MapGrid& grid, const std::vector<std::int32_t>& elevation, std::uint64_t seed)
{
    const int width = grid.width();
    const int height = grid.height();
    const int count = width * height;
    const Tile* cells = grid.cells().data();
    std::vector<int> down(count, -1);
    std::vector<std::uint8_t> reached(count, 0);
    // Lowest first; equal levels (the floor of a filled basin) in an order
    // shuffled by the seed, so that water finds a winding way across.
    using Entry = std::tuple<std::int32_t, std::uint32_t, int>;
    const auto order = [seed](int cell) {
        return static_cast<std::uint32_t>(Mix64(seed ^ static_cast<std::uint64_t>(cell)) >> 32);
    };
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> front;
    for (int i = 0; i < count; ++i) {
        if (IsOpenWater(cells[i])) {
            reached[i] = 1;
            front.push({elevation[i], order(i), i});
        }
    }
    while (!front.empty()) {
        // Named copies, not a structured binding: lambdas may not capture
        // those before clang 16.
        const Entry top = front.top();
        front.pop();
        const auto level = std::get<0>(top);
        const int from = std::get<2>(top);
        ForEachNeighbour(width, height, from, [&](int to) {
            if (reached[to] || !IsLand(cells[to]))
                return;
            reached[to] = 1;
            down[to] = from;
            front.push({std::max(level, elevation[to]), order(to), to});
        });
    }
    return down;
}

}  // namespace

void LayRivers(MapGrid& grid, const std::vector<std::int32_t>& elevation, std::uint64_t seed,
               const SymmetryGroup& symmetry)
{
    const int width = grid.width();
    const int height = grid.height();
    Random random(seed);
    std::vector<std::int32_t> ground = FractalNoise(width, height, random.fork(), BumpCell);
    for (std::size_t i = 0; i < ground.size(); ++i)
        ground[i] = elevation[i] + ground[i] / BumpDivisor;
    const std::vector<int> down = DrainageDirections(grid, ground, random.fork());
    const std::vector<int> shore = LandDistanceToWater(grid, 2);
    const Tile* cells = grid.cells().data();

    // Springs rise in the hills and mountains, away from the coast.
    std::vector<int> springs;
    int landCells = 0;
    for (int i = 0; i < width * height; ++i) {
        landCells += IsLand(cells[i]);
        if (IsLand(cells[i]) && cells[i].hills && shore[i] >= 2 && down[i] >= 0)
            springs.push_back(i);
    }
    Shuffle(springs, random);

    std::vector<RiverCell> rivers(width * height);
    std::vector<std::uint8_t> scratch(rivers.size(), 0);
    int wanted = landCells / LandCellsPerRiver;
    for (int source : springs) {
        if (wanted <= 0)
            break;
        if (AnyWithin(width, height, source, SourceSpacing, [&](int cell) { return rivers[cell].river; }))
            continue;
        int joins = -1;
        const std::vector<int> course = CourseFrom(source, down, rivers, grid, joins);
        if (static_cast<int>(course.size()) < ShortestRiver
            || !KeepsApart(course, joins, rivers, symmetry, width, height, scratch))
            continue;
        Lay(course, joins, symmetry, rivers);
        wanted -= symmetry.order();
    }
    for (int i = 0; i < width * height; ++i) {
        if (rivers[i].river)
            ApplyRiver(grid.cells()[i], rivers[i].major);
    }
}

}  // namespace arvenna

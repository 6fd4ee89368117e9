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

// Lays the course, then carries its length (and, at a junction, its majority)
// down the river it joins.
void Lay(const std::vector<int>& course, int joins, const std::vector<int>& down, std::vector<RiverCell>& rivers)
{
    int length = 0;
    for (int cell : course) {
        ++length;
        rivers[cell] = {true, length >= MajorRiverLength, length};
    }
    bool junction = joins >= 0;
    for (int cell = joins; cell >= 0 && rivers[cell].river; cell = down[cell]) {
        ++length;
        RiverCell& r = rivers[cell];
        r.length = std::max(r.length, length);
        r.major = r.major || junction || r.length >= MajorRiverLength;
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

void LayRivers(MapGrid& grid, const std::vector<std::int32_t>& elevation, std::uint64_t seed)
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
    int wanted = landCells / LandCellsPerRiver;
    for (int source : springs) {
        if (wanted == 0)
            break;
        if (AnyWithin(width, height, source, SourceSpacing, [&](int cell) { return rivers[cell].river; }))
            continue;
        int joins = -1;
        const std::vector<int> course = CourseFrom(source, down, rivers, grid, joins);
        if (static_cast<int>(course.size()) < ShortestRiver)
            continue;
        Lay(course, joins, down, rivers);
        --wanted;
    }
    for (int i = 0; i < width * height; ++i) {
        if (rivers[i].river)
            ApplyRiver(grid.cells()[i], rivers[i].major);
    }
}

}  // namespace arvenna

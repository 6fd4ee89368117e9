#include "MapRegions.h"

#include "core/CellNeighbours.h"

#include <algorithm>
#include <numeric>

namespace arvenna {

namespace {

bool IsWater(const Tile& tile)
{
    return IsOpenWater(tile);
}

// The water that reaches the map's edge through water and arctic.
std::vector<std::uint8_t> OpenToTheEdge(const MapGrid& grid)
{
    const int width = grid.width();
    const int height = grid.height();
    const Tile* cells = grid.cells().data();
    std::vector<std::uint8_t> open(grid.cells().size(), 0);
    std::vector<int> queue;
    const auto reach = [&](int index) {
        if (!open[index] && !IsLand(cells[index])) {
            open[index] = 1;
            queue.push_back(index);
        }
    };
    for (int x = 0; x < width; ++x) {
        reach(x);
        reach((height - 1) * width + x);
    }
    for (int y = 0; y < height; ++y) {
        reach(y * width);
        reach(y * width + width - 1);
    }
    for (std::size_t head = 0; head < queue.size(); ++head)
        ForEachNeighbour(width, height, queue[head], reach);
    return open;
}

void RankEachKind(std::vector<MapRegion>& regions)
{
    std::vector<std::int32_t> order(regions.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::int32_t a, std::int32_t b) { return regions[a].cells > regions[b].cells; });
    int next[3] = {1, 1, 1};
    for (const std::int32_t region : order)
        regions[region].rank = next[static_cast<int>(regions[region].kind)]++;
}

}  // namespace

int MapRegions::count(RegionKind kind) const
{
    return static_cast<int>(
        std::count_if(regions.begin(), regions.end(), [kind](const MapRegion& r) { return r.kind == kind; }));
}

std::vector<std::int32_t> MapRegions::largest(RegionKind kind, int most) const
{
    std::vector<std::int32_t> found;
    for (std::int32_t region = 0; region < static_cast<std::int32_t>(regions.size()); ++region) {
        if (regions[region].kind == kind && regions[region].rank <= most)
            found.push_back(region);
    }
    std::sort(found.begin(), found.end(),
              [&](std::int32_t a, std::int32_t b) { return regions[a].rank < regions[b].rank; });
    return found;
}

MapRegions FindRegions(const MapGrid& grid)
{
    MapRegions map;
    map.width = grid.width();
    map.height = grid.height();
    const int count = map.width * map.height;
    map.of.assign(grid.cells().size(), MapRegions::NoRegion);
    if (count == 0)
        return map;
    const Tile* cells = grid.cells().data();
    const std::vector<std::uint8_t> open = OpenToTheEdge(grid);
    std::vector<int> queue;
    queue.reserve(count);
    for (int start = 0; start < count; ++start) {
        const bool land = IsLand(cells[start]);
        if (map.of[start] != MapRegions::NoRegion || (!land && !IsWater(cells[start])))
            continue;
        const auto region = static_cast<std::int32_t>(map.regions.size());
        bool sea = false;
        queue.assign(1, start);
        map.of[start] = region;
        for (std::size_t head = 0; head < queue.size(); ++head) {
            sea = sea || open[queue[head]];
            ForEachNeighbour(map.width, map.height, queue[head], [&](int next) {
                if (map.of[next] == MapRegions::NoRegion && IsLand(cells[next]) == land
                    && (land || IsWater(cells[next]))) {
                    map.of[next] = region;
                    queue.push_back(next);
                }
            });
        }
        const RegionKind kind = land ? RegionKind::Land : sea ? RegionKind::Sea : RegionKind::Lake;
        map.regions.push_back({kind, start, static_cast<int>(queue.size()), 0});
    }
    RankEachKind(map.regions);
    return map;
}

}  // namespace arvenna

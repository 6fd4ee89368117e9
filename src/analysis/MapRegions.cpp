#include "MapRegions.h"


#include <algorithm>
#include <numeric>

namespace arvenna {

namespace {

// What a cell is to the regions: land, water (ocean, sea lane, undrawable),
// or arctic, which belongs to none but lets water reach the map's edge.
enum CellClass : std::uint8_t { ArcticClass, LandClass, WaterClass };

CellClass ClassOf(const Tile& tile)
{
    if (IsLand(tile))
        return LandClass;
    return IsOpenWater(tile) ? WaterClass : ArcticClass;
}

// A row's cells left..end - 1 of one class.
struct Run {
    int row;
    int left;
    int end;
    CellClass cls;
};

// Joined sets of runs; the root of a set is its first run in map order.
class RunSets {
public:
    explicit RunSets(std::size_t count) : parent_(count)
    {
        std::iota(parent_.begin(), parent_.end(), 0);
    }
    int find(int run)
    {
        while (parent_[run] != run) {
            parent_[run] = parent_[parent_[run]];
            run = parent_[run];
        }
        return run;
    }
    void unite(int a, int b)
    {
        a = find(a);
        b = find(b);
        if (a < b)
            parent_[b] = a;
        else if (b < a)
            parent_[a] = b;
    }

private:
    std::vector<int> parent_;
};

// The runs of each row, and where each row's runs start (one entry more
// than the rows).
void FindRuns(const MapGrid& grid, std::vector<Run>& runs, std::vector<int>& rowStarts)
{
    for (int y = 0; y < grid.height(); ++y) {
        rowStarts.push_back(static_cast<int>(runs.size()));
        const Tile* row = grid[y];
        int x = 0;
        while (x < grid.width()) {
            const CellClass cls = ClassOf(row[x]);
            const int left = x;
            while (x < grid.width() && ClassOf(row[x]) == cls)
                ++x;
            runs.push_back({y, left, x, cls});
        }
    }
    rowStarts.push_back(static_cast<int>(runs.size()));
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
    map.of.assign(grid.cells().size(), MapRegions::NoRegion);
    if (grid.cells().empty())
        return map;

    // Labelled run by run rather than cell by cell: a map's rows hold far
    // fewer runs than cells. Runs of one class that share a column in
    // neighbouring rows join (`same`); so do all runs but land (`open`),
    // whose sets tell which water reaches the map's edge, across arctic too.
    std::vector<Run> runs;
    std::vector<int> rowStarts;
    FindRuns(grid, runs, rowStarts);
    RunSets same(runs.size());
    RunSets open(runs.size());
    for (int y = 0; y < map.height; ++y) {
        for (int r = rowStarts[y] + 1; r < rowStarts[y + 1]; ++r) {
            if (runs[r].cls != LandClass && runs[r - 1].cls != LandClass)
                open.unite(r - 1, r);
        }
        if (y == 0)
            continue;
        int above = rowStarts[y - 1];
        int below = rowStarts[y];
        while (above < rowStarts[y] && below < rowStarts[y + 1]) {
            const Run& a = runs[above];
            const Run& b = runs[below];
            if (a.left < b.end && b.left < a.end) {
                if (a.cls == b.cls)
                    same.unite(above, below);
                if (a.cls != LandClass && b.cls != LandClass)
                    open.unite(above, below);
            }
            (a.end <= b.end ? above : below) += 1;
        }
    }
    std::vector<std::uint8_t> reachesEdge(runs.size(), 0);
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const Run& run = runs[r];
        if (run.cls != LandClass
            && (run.row == 0 || run.row == map.height - 1 || run.left == 0 || run.end == map.width))
            reachesEdge[open.find(static_cast<int>(r))] = 1;
    }

    std::vector<std::int32_t> regionOfRoot(runs.size(), MapRegions::NoRegion);
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const Run& run = runs[r];
        if (run.cls == ArcticClass)
            continue;
        const int root = same.find(static_cast<int>(r));
        std::int32_t& region = regionOfRoot[root];
        if (region == MapRegions::NoRegion) {
            // The root is the region's first run in map order.
            region = static_cast<std::int32_t>(map.regions.size());
            const RegionKind kind = run.cls == LandClass                       ? RegionKind::Land
                                    : reachesEdge[open.find(static_cast<int>(r))] ? RegionKind::Sea
                                                                                  : RegionKind::Lake;
            map.regions.push_back({kind, run.row * map.width + run.left, 0, 0});
        }
        map.regions[region].cells += run.end - run.left;
        std::int32_t* row = map.of.data() + static_cast<std::size_t>(run.row) * map.width;
        std::fill(row + run.left, row + run.end, region);
    }
    RankEachKind(map.regions);
    return map;
}

}  // namespace arvenna

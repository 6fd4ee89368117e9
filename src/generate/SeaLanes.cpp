#include "SeaLanes.h"

#include "Islands.h"
#include "Landmass.h"
#include "Random.h"
#include "ValueNoise.h"
#include "WaterDistance.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <map>
#include <numeric>
#include <utility>

namespace arvenna {

namespace {

// An island with this share of the land (in thousandths) counts as a continent that lanes join.
constexpr int ContinentPerMille = 50;
// One lane for so many cells of the map's mean side, within these bounds.
constexpr int MapSidePerLane = 24;
constexpr int MostLanes = 8;
// A lane shorter than this would only cross a strait.
constexpr int ShortestLane = 4;
// The cost of a step through water by its distance from the shore: routes
// keep to open water and only touch the coast where they start and end.
constexpr int OpenWaterStep = 4;
constexpr int NearShoreStep = 7;
constexpr int ShoreStep = 14;
constexpr int WindingCost = 4;  // the most a cell's noise adds to a step
constexpr int MostStep = ShoreStep + WindingCost;

// Where a route starts: the two open edges of the map, then the continents.
constexpr int WestEdge = 0;
constexpr int EastEdge = 1;
constexpr int FirstContinent = 2;

constexpr long long Unreached = std::numeric_limits<long long>::max();

struct Route {
    long long cost;
    int from;  // the two water cells where the routes from two starts meet
    int to;
};

// The continents' nodes by island (-1 for smaller islands) and their count.
std::vector<int> ContinentNodes(const Islands& islands, int& nodes)
{
    const int land = std::accumulate(islands.size.begin(), islands.size.end(), 0);
    const int least = std::max(1, land * ContinentPerMille / 1000);
    std::vector<int> node(islands.size.size(), -1);
    nodes = FirstContinent;
    for (std::size_t island = 0; island < islands.size.size(); ++island) {
        if (islands.size[island] >= least)
            node[island] = nodes++;
    }
    return node;
}

class RouteFinder {
public:
    RouteFinder(const MapGrid& grid, const std::vector<int>& shore, const std::vector<std::int32_t>& winding)
        : grid_(grid), width_(grid.width()), height_(grid.height()), cost_(grid.cells().size(), 0),
          distance_(grid.cells().size(), Unreached), start_(grid.cells().size(), -1), parent_(grid.cells().size(), -1)
    {
        for (std::size_t i = 0; i < cost_.size(); ++i) {
            const int step = shore[i] >= 3 ? OpenWaterStep : shore[i] == 2 ? NearShoreStep : ShoreStep;
            cost_[i] = step + static_cast<int>(std::int64_t{winding[i]} * WindingCost / (NoiseMax + 1));
        }
    }

    // Every water cell reached from the nearest start, cheapest way first.
    // A step costs at most MostStep, so the cells waiting to be reached fit
    // in a ring of buckets by their distance (Dial's way), in time in
    // proportion to the cells.
    void spread(const std::vector<std::pair<int, int>>& starts)
    {
        std::array<std::vector<int>, MostStep + 1> ring;
        long long waiting = 0;
        for (const auto& [cell, node] : starts) {
            if (distance_[cell] != Unreached)
                continue;
            distance_[cell] = cost_[cell];
            start_[cell] = node;
            ring[distance_[cell] % ring.size()].push_back(cell);
            ++waiting;
        }
        const Tile* cells = grid_.cells().data();
        for (long long distance = 0; waiting > 0; ++distance) {
            std::vector<int>& bucket = ring[distance % ring.size()];
            // Cells reached at this distance may add more to this bucket only
            // at a larger distance, which goes round the ring: take it whole.
            std::vector<int> now;
            now.swap(bucket);
            waiting -= static_cast<long long>(now.size());
            for (int from : now) {
                if (distance_[from] != distance)
                    continue;
                ForEachNeighbour(width_, height_, from, [&](int to) {
                    if (!IsOpenWater(cells[to]) || distance + cost_[to] >= distance_[to])
                        return;
                    distance_[to] = distance + cost_[to];
                    start_[to] = start_[from];
                    parent_[to] = from;
                    ring[distance_[to] % ring.size()].push_back(to);
                    ++waiting;
                });
            }
        }
    }

    // The cheapest meeting of the routes from every two starts.
    std::map<std::pair<int, int>, Route> meetings() const
    {
        std::map<std::pair<int, int>, Route> best;
        for (int from = 0; from < width_ * height_; ++from) {
            if (distance_[from] == Unreached)
                continue;
            ForEachNeighbour(width_, height_, from, [&](int to) {
                if (to < from || distance_[to] == Unreached || start_[to] == start_[from])
                    return;
                const std::pair<int, int> pair = std::minmax(start_[from], start_[to]);
                const Route route{distance_[from] + distance_[to], from, to};
                auto known = best.find(pair);
                if (known == best.end() || route.cost < known->second.cost)
                    best[pair] = route;
            });
        }
        return best;
    }

    // The cells of a route, from one start to the other.
    std::vector<int> cellsOf(const Route& route) const
    {
        std::vector<int> cells;
        for (int cell = route.from; cell >= 0; cell = parent_[cell])
            cells.push_back(cell);
        std::reverse(cells.begin(), cells.end());
        for (int cell = route.to; cell >= 0; cell = parent_[cell])
            cells.push_back(cell);
        return cells;
    }

private:
    const MapGrid& grid_;
    int width_;
    int height_;
    std::vector<int> cost_;
    std::vector<long long> distance_;
    std::vector<int> start_;
    std::vector<int> parent_;
};

// The routes that join the continents to each other as cheaply as can be,
// cheapest first, then the continents' routes to the edges of the map.
std::vector<Route> JoiningRoutes(const std::map<std::pair<int, int>, Route>& meetings, int nodes)
{
    std::vector<std::pair<std::pair<int, int>, Route>> candidates(meetings.begin(), meetings.end());
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a.second.cost < b.second.cost; });
    std::vector<int> group(nodes);
    std::iota(group.begin(), group.end(), 0);
    const std::function<int(int)> find = [&](int node) {
        return group[node] == node ? node : group[node] = find(group[node]);
    };
    std::vector<Route> routes;
    for (const auto& [pair, route] : candidates) {
        if (pair.first < FirstContinent)
            continue;
        const int a = find(pair.first);
        const int b = find(pair.second);
        if (a == b)
            continue;
        group[a] = b;
        routes.push_back(route);
    }
    // Then the continents' ways out to the open sea, cheapest first.
    for (const auto& [pair, route] : candidates) {
        if (pair.first < FirstContinent && pair.second >= FirstContinent)
            routes.push_back(route);
    }
    return routes;
}

// With a symmetry every lane is laid at its images too, and two lanes laid
// apart could run side by side as one broad band: whether a cell of the
// route, or of one of its images, lies next to (or on) the lanes laid so far
// or another image of the route.
bool CrowdsItsImages(const std::vector<int>& route, const SymmetryGroup& symmetry, int width, int height,
                     const std::vector<std::uint8_t>& lanes)
{
    if (symmetry.order() == 1)
        return false;
    std::vector<std::uint8_t> taken = lanes;
    for (int cell : route)
        taken[cell] = 1;
    for (int cell : route) {
        for (int move = 1; move < symmetry.order(); ++move) {
            if (AnyWithin(width, height, symmetry.image(move, cell), 1, [&](int near) { return taken[near] != 0; }))
                return true;
        }
        if (AnyWithin(width, height, cell, 1, [&](int near) { return lanes[near] != 0; }))
            return true;
    }
    return false;
}

}  // namespace

void LaySeaLanes(MapGrid& grid, std::uint64_t seed, const SymmetryGroup& symmetry)
{
    const int width = grid.width();
    const int height = grid.height();
    Random random(seed);
    const std::vector<int> shore = WaterDistanceToShore(grid);
    std::vector<std::int32_t> winding =
        FractalNoise(width, height, random.fork(), std::max(8, ContinentScale(width, height) / 4), 4);

    const Islands islands = FindIslands(grid);
    int nodes = 0;
    const std::vector<int> continent = ContinentNodes(islands, nodes);
    const Tile* cells = grid.cells().data();
    std::vector<std::pair<int, int>> starts;
    for (int i = 0; i < width * height; ++i) {
        if (!IsOpenWater(cells[i]))
            continue;
        const int x = i % width;
        if (x == 0)
            starts.push_back({i, WestEdge});
        else if (x == width - 1)
            starts.push_back({i, EastEdge});
        ForEachNeighbour(width, height, i, [&](int land) {
            if (islands.of[land] >= 0 && continent[islands.of[land]] >= 0)
                starts.push_back({i, continent[islands.of[land]]});
        });
    }
    RouteFinder finder(grid, shore, winding);
    finder.spread(starts);

    std::vector<std::uint8_t> lane(grid.cells().size(), 0);
    int wanted = std::max(1, std::clamp((width + height) / 2 / MapSidePerLane, 1, MostLanes) / symmetry.order());
    for (const Route& route : JoiningRoutes(finder.meetings(), nodes)) {
        if (wanted == 0)
            break;
        std::vector<int> path = finder.cellsOf(route);
        // Off the coast: a lane starts and ends a cell out at sea.
        std::erase_if(path, [&](int cell) { return shore[cell] < 2; });
        if (static_cast<int>(path.size()) < ShortestLane)
            continue;
        // A wide lane takes the cells beside it too, across its main direction.
        const int dx = std::abs(path.back() % width - path.front() % width);
        const int dy = std::abs(path.back() / width - path.front() / width);
        const bool wide = random.below(2) == 1;
        std::vector<int> laneCells = path;
        for (int cell : path) {
            const int x = cell % width + (dx >= dy ? 0 : 1);
            const int y = cell / width + (dx >= dy ? 1 : 0);
            if (wide && grid.contains(x, y) && IsOpenWater(cells[y * width + x]) && shore[y * width + x] >= 2)
                laneCells.push_back(y * width + x);
        }
        if (CrowdsItsImages(laneCells, symmetry, width, height, lane))
            continue;
        for (int cell : laneCells) {
            for (int move = 0; move < symmetry.order(); ++move)
                lane[symmetry.image(move, cell)] = 1;
        }
        --wanted;
    }
    for (std::size_t i = 0; i < lane.size(); ++i) {
        if (lane[i] && IsOpenWater(cells[i]))
            grid.cells()[i].terrain = SeaLane;
    }
}

}  // namespace arvenna

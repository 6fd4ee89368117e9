/*
 * Groups the water cells into bodies and tells seas from lakes. FindSeas floods each unassigned
 * open-water cell's side-joined body and records two things per body: whether any of its cells is
 * joined to the map's edge through non-land, and its greatest steps to a shore. It then sets the
 * open-water threshold for every body together. LandShipsCanReach reads the finished Seas, so
 * FindSeas must run first.
 */
#include "Seas.h"

#include "WaterDistance.h"

#include <algorithm>

namespace arvenna {

Seas FindSeas(const MapGrid& grid)
{
    const int width = grid.width();
    const int height = grid.height();
    const Tile* cells = grid.cells().data();
    Seas seas;
    seas.shore = WaterDistanceToShore(grid);
    seas.islands = FindIslands(grid);
    seas.body.assign(grid.cells().size(), Seas::NoBody);
    // Arctic lets the water reach the map's edge as water does.
    const std::vector<std::uint8_t> open = JoinedToTheEdge(grid, [](const Tile& tile) { return !IsLand(tile); });
    std::vector<std::uint8_t> sea;
    std::vector<int> mostOpen;  // of each body, the most steps to the shore
    std::vector<int> queue;
    for (int start = 0; start < width * height; ++start) {
        // Each body is flooded once, from its first cell in map order; cells already in a body are
        // skipped.
        if (!IsOpenWater(cells[start]) || seas.body[start] != Seas::NoBody)
            continue;
        const int body = static_cast<int>(sea.size());
        sea.push_back(0);
        mostOpen.push_back(0);
        queue.assign(1, start);
        // A cell gets its body when it is queued, not when it is taken, so no cell enters the
        // queue twice.
        seas.body[start] = body;
        for (std::size_t head = 0; head < queue.size(); ++head) {
            const int cell = queue[head];
            // One cell joined to the edge is enough to make the whole body a sea.
            sea[body] = sea[body] || open[cell];
            mostOpen[body] = std::max(mostOpen[body], seas.shore[cell]);
            ForEachNeighbour(width, height, cell, [&](int next) {
                if (IsOpenWater(cells[next]) && seas.body[next] == Seas::NoBody) {
                    seas.body[next] = body;
                    queue.push_back(next);
                }
            });
        }
    }
    const auto navigableAt = [&](int openShore) {
        seas.openShore = openShore;
        seas.navigable.assign(sea.size(), 0);
        for (std::size_t body = 0; body < sea.size(); ++body)
            seas.navigable[body] = sea[body] && mostOpen[body] >= openShore;
        // Reports whether any body came out navigable at this threshold.
        return std::find(seas.navigable.begin(), seas.navigable.end(), 1) != seas.navigable.end();
    };
    // Two steps is preferred; if no sea reaches it, one step is tried. If even that finds none,
    // every body stays unnavigable and openShore is left at 1.
    if (!navigableAt(2))
        navigableAt(1);
    return seas;
}

std::vector<std::uint8_t> LandShipsCanReach(const MapGrid& grid, const Seas& seas)
{
    const int width = grid.width();
    const int height = grid.height();
    std::vector<std::uint8_t> islandReached(seas.islands.size.size(), 0);
    for (int i = 0; i < width * height; ++i) {
        const int island = seas.islands.of[i];
        // Once one cell of an island touches a navigable body, the island's other cells are
        // skipped.
        if (island < 0 || islandReached[island])
            continue;
        ForEachNeighbour(width, height, i, [&](int next) {
            // Land cells have NoBody, so only water neighbours can mark the island.
            if (seas.body[next] != Seas::NoBody && seas.navigable[seas.body[next]])
                islandReached[island] = 1;
        });
    }
    std::vector<std::uint8_t> reached(grid.cells().size(), 0);
    for (int i = 0; i < width * height; ++i)
        reached[i] = seas.islands.of[i] >= 0 && islandReached[seas.islands.of[i]];
    return reached;
}

}  // namespace arvenna

/*
 * Labels every land cell with the index of its island and counts each island's cells. It does this
 * by a breadth-first fill from each unlabelled land cell, taken in map order, through the
 * neighbours that ForEachNeighbour gives.
 */
#include "Islands.h"

#include "WaterDistance.h"

namespace arvenna {

Islands FindIslands(const MapGrid& grid)
{
    const int width = grid.width();
    const int height = grid.height();
    const Tile* cells = grid.cells().data();
    Islands islands;
    islands.of.assign(grid.cells().size(), -1);
    std::vector<int> queue;
    for (int start = 0; start < width * height; ++start) {
        if (!IsLand(cells[start]) || islands.of[start] >= 0)
            continue;
        const int island = static_cast<int>(islands.size.size());
        queue.assign(1, start);
        // The start is marked before the fill, so no neighbour can queue it a second time.
        islands.of[start] = island;
        // The queue is also the island's cell list: head walks it while pushes extend it, so its
        // final size is the island's size.
        for (std::size_t head = 0; head < queue.size(); ++head) {
            ForEachNeighbour(width, height, queue[head], [&](int next) {
                if (IsLand(cells[next]) && islands.of[next] < 0) {
                    islands.of[next] = island;
                    queue.push_back(next);
                }
            });
        }
        islands.size.push_back(static_cast<int>(queue.size()));
    }
    return islands;
}

}  // namespace arvenna

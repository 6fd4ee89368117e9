/*
 * Finds the distances by one breadth-first search started from every sea lane cell at once. As a
 * result, each cell is first reached by its fewest steps and is never changed after.
 */
#include "SeaLaneDistances.h"

#include "CellQueue.h"

namespace arvenna {

SeaLaneDistances FindSeaLaneDistances(const MapGrid& grid)
{
    const int width = grid.width();
    const int height = grid.height();
    const Tile* cells = grid.cells().data();
    SeaLaneDistances distances;
    distances.width = width;
    distances.steps.assign(grid.cells().size(), SeaLaneDistances::NotReached);
    CellQueue queue;
    // Each cell is queued at most once, so the queue stays within this reserve while head walks it
    // and it grows.
    queue.reserve(grid.cells().size());
    for (int y = 0, i = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, ++i) {
            if (cells[i].kind == SpecialTerrain && cells[i].terrain == SeaLane) {
                distances.steps[i] = 0;
                queue.emplace_back(x, y);
            }
        }
    }
    // Ships sail through water only; a coast cell is reached but not passed.
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const QueuedCell cell = queue[head];
        const int from = cell.index(width);
        ForEachSideNeighbour(cell, width, height, [&](QueuedCell next, int to) {
            if (distances.steps[to] != SeaLaneDistances::NotReached)
                return;
            if (IsOpenWater(cells[to])) {
                distances.steps[to] = distances.steps[from] + 1;
                queue.push_back(next);
            } else if (IsLand(cells[to])) {
                distances.steps[to] = distances.steps[from] + 1;
            }
        });
    }
    return distances;
}

}  // namespace arvenna

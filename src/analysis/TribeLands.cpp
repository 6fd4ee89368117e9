#include "TribeLands.h"

#include "CellQueue.h"

namespace arvenna {

TribeLands FindTribeLands(const MapGrid& grid)
{
    const int width = grid.width();
    const int height = grid.height();
    const int count = width * height;
    const Tile* cells = grid.cells().data();
    TribeLands lands;
    lands.width = width;
    lands.holder.assign(grid.cells().size(), NoTribeLand);
    lands.steps.assign(grid.cells().size(), TribeLands::NotReached);
    CellQueue queue;
    queue.reserve(grid.cells().size());
    for (int y = 0, i = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, ++i) {
            if (IsLand(cells[i]) && cells[i].tribe >= 1 && cells[i].tribe <= TribeCount) {
                lands.holder[i] = cells[i].tribe;
                lands.steps[i] = 0;
                queue.emplace_back(x, y);
            }
        }
    }
    // Breadth first: a cell is first reached from a cell one step nearer to
    // a village, and every other such cell is met before the cell itself
    // passes the holding on, so that it holds the tribes of all of them.
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const QueuedCell cell = queue[head];
        const int from = cell.index(width);
        ForEachSideNeighbour(cell, width, height, [&](QueuedCell next, int to) {
            if (!IsLand(cells[to]))
                return;
            if (lands.steps[to] == TribeLands::NotReached) {
                lands.steps[to] = lands.steps[from] + 1;
                lands.holder[to] = lands.holder[from];
                queue.push_back(next);
            } else if (lands.steps[to] == lands.steps[from] + 1 && lands.holder[to] != lands.holder[from]) {
                lands.holder[to] = SharedLand;
            }
        });
    }
    for (int i = 0; i < count; ++i) {
        if (IsLand(cells[i]))
            ++lands.cells[lands.holder[i]];
    }
    return lands;
}

}  // namespace arvenna

#include "SeaLaneDistances.h"

#include "core/CellNeighbours.h"

namespace arvenna {

SeaLaneDistances FindSeaLaneDistances(const MapGrid& grid)
{
    const int width = grid.width();
    const int height = grid.height();
    const int count = width * height;
    const Tile* cells = grid.cells().data();
    SeaLaneDistances distances;
    distances.width = width;
    distances.steps.assign(grid.cells().size(), SeaLaneDistances::NotReached);
    std::vector<int> queue;
    queue.reserve(count);
    for (int i = 0; i < count; ++i) {
        if (cells[i].kind == SpecialTerrain && cells[i].terrain == SeaLane) {
            distances.steps[i] = 0;
            queue.push_back(i);
        }
    }
    // Ships sail through water only; a coast cell is reached but not passed.
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const int from = queue[head];
        ForEachNeighbour(width, height, from, [&](int to) {
            if (distances.steps[to] != SeaLaneDistances::NotReached)
                return;
            if (IsOpenWater(cells[to])) {
                distances.steps[to] = distances.steps[from] + 1;
                queue.push_back(to);
            } else if (IsLand(cells[to])) {
                distances.steps[to] = distances.steps[from] + 1;
            }
        });
    }
    return distances;
}

}  // namespace arvenna

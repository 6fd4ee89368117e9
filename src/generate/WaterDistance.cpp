/*
 * Counts the steps between cells by breadth-first search over the map grid, once from water out
 * over land and once from the shore out over open water. Both public functions share one search
 * and differ only in which cells are sources and which may be crossed.
 */
#include "WaterDistance.h"

#include <algorithm>

namespace arvenna {

namespace {

// Breadth-first steps from every source cell through the cells `passable` allows.
template <typename IsSource, typename IsPassable>
std::vector<int> StepsFrom(const MapGrid& grid, IsSource isSource, IsPassable passable)
{
    const int width = grid.width();
    const int height = grid.height();
    const int count = width * height;
    // count + 1 marks a cell no search has reached, since no real path is longer than the cell
    // count.
    std::vector<int> steps(count, count + 1);
    std::vector<int> queue;
    queue.reserve(count);
    const Tile* cells = grid.cells().data();
    for (int i = 0; i < count; ++i) {
        if (isSource(cells[i])) {
            steps[i] = 0;
            queue.push_back(i);
        }
    }
    // The queue only grows and head walks it in order, so cells leave in order of their step
    // count. A cell's first value is therefore its shortest, and the strict comparison keeps any
    // cell from being queued twice.
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const int from = queue[head];
        ForEachNeighbour(width, height, from, [&](int to) {
            if (steps[to] > steps[from] + 1 && passable(cells[to])) {
                steps[to] = steps[from] + 1;
                queue.push_back(to);
            }
        });
    }
    return steps;
}

}  // namespace

std::vector<int> WaterDistanceToShore(const MapGrid& grid)
{
    return StepsFrom(
        grid, [](const Tile& t) { return !IsOpenWater(t); }, [](const Tile& t) { return IsOpenWater(t); });
}

std::vector<int> LandDistanceToWater(const MapGrid& grid, int cap)
{
    std::vector<int> steps = StepsFrom(
        grid, [](const Tile& t) { return IsOpenWater(t); }, [](const Tile& t) { return IsLand(t); });
    // Cells that are neither sources nor land keep count + 1, so they end at the smaller of cap
    // and count + 1.
    for (int& s : steps)
        s = std::min(s, cap);
    return steps;
}

}  // namespace arvenna

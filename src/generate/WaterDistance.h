#pragma once

#include "core/CellNeighbours.h"  // ForEachNeighbour
#include "core/MapGrid.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace arvenna {

// For every ocean or sea lane cell, the number of steps through water to the
// nearest land or arctic cell (0 for those); cells no shore reaches get a
// distance larger than the map.
std::vector<int> WaterDistanceToShore(const MapGrid& grid);

// For every land cell, the number of steps over land to the nearest water
// cell (0 for water and arctic); capped at `cap`.
std::vector<int> LandDistanceToWater(const MapGrid& grid, int cap);

// The cells that join the map's edge through cells that passable(tile)
// accepts, side by side: 1 for those, 0 for the others.
template <typename Passable> std::vector<std::uint8_t> JoinedToTheEdge(const MapGrid& grid, Passable passable)
{
    const int width = grid.width();
    const int height = grid.height();
    const Tile* cells = grid.cells().data();
    std::vector<std::uint8_t> joined(grid.cells().size(), 0);
    std::vector<int> queue;
    for (int i = 0; i < width * height; ++i) {
        const int x = i % width;
        const int y = i / width;
        if ((x == 0 || y == 0 || x == width - 1 || y == height - 1) && passable(cells[i])) {
            joined[i] = 1;
            queue.push_back(i);
        }
    }
    for (std::size_t head = 0; head < queue.size(); ++head) {
        ForEachNeighbour(width, height, queue[head], [&](int next) {
            if (!joined[next] && passable(cells[next])) {
                joined[next] = 1;
                queue.push_back(next);
            }
        });
    }
    return joined;
}

// Whether found(cellIndex) holds for any cell of the square that reaches
// `reach` cells each way from cell `index` (itself included), cut at the
// map's edges.
template <typename Found> bool AnyWithin(int width, int height, int index, int reach, Found found)
{
    const int x0 = index % width;
    const int y0 = index / width;
    for (int y = std::max(0, y0 - reach); y <= std::min(height - 1, y0 + reach); ++y) {
        for (int x = std::max(0, x0 - reach); x <= std::min(width - 1, x0 + reach); ++x) {
            if (found(y * width + x))
                return true;
        }
    }
    return false;
}

}  // namespace arvenna

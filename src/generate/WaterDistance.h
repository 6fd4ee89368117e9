#pragma once

#include "core/MapGrid.h"

#include <vector>

namespace arvenna {

// For every ocean or sea lane cell, the number of steps through water to the
// nearest land or arctic cell (0 for those); cells no shore reaches get a
// distance larger than the map.
std::vector<int> WaterDistanceToShore(const MapGrid& grid);

// For every land cell, the number of steps over land to the nearest water
// cell (0 for water and arctic); capped at `cap`.
std::vector<int> LandDistanceToWater(const MapGrid& grid, int cap);

// Calls visit(neighbourIndex) for the four neighbours of cell `index` that lie on the map.
template <typename Visit>
void ForEachNeighbour(int width, int height, int index, Visit visit)
{
    const int x = index % width;
    const int y = index / width;
    if (y > 0)
        visit(index - width);
    if (x > 0)
        visit(index - 1);
    if (y < height - 1)
        visit(index + width);
    if (x < width - 1)
        visit(index + 1);
}

}  // namespace arvenna

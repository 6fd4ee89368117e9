#pragma once

#include "core/MapGrid.h"

#include <QPoint>

#include <vector>

namespace arvenna {

// Whether two cells have the same ground, forest, relief and river: the same
// terrain byte in the map file. Villages do not count.
inline bool SameTerrain(const Tile& a, const Tile& b)
{
    Tile withoutVillage = b;
    withoutVillage.tribe = a.tribe;
    return a == withoutVillage;
}

// The 4-connected region of cells with the terrain of `start`.
// Iterative, by spans of a row, so that a region of a million cells needs no
// deep stack. Empty when `start` lies off the map.
std::vector<QPoint> FloodRegion(const MapGrid& grid, QPoint start);

}  // namespace arvenna

#pragma once

#include "BrushAction.h"
#include "core/MapDocument.h"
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

// The 4-connected region of cells with the terrain of `start`, found row
// run by row run without recursion. Empty when `start` lies off the map.
std::vector<QPoint> FloodRegion(const MapGrid& grid, QPoint start);

// The fill tool: palette entry `entry` painted (or its overlay erased) on
// every cell of the region of `start`. Its memory grows with the cells it
// changes, never with the map: a fill that changes every cell it reaches
// needs only the edit's record of them, and one that changes no ground
// (only villages that a paint leaves on water can go) looks at the region
// only when such a village lies on its ground.
void FillRegion(MapDocument& document, QPoint start, int entry, BrushAction action);

}  // namespace arvenna

#pragma once

#include "core/Tile.h"

namespace arvenna {

// The cell after the palette entry `entry` (0..15) is painted on it. A village
// that ends up on arctic, ocean or sea lane is left for the caller to remove,
// since that touches the village list.
Tile PaintCell(Tile cell, int entry);

// The cell after the overlay that `entry` names is erased from it. Terrain,
// the major flag and villages are never touched.
Tile EraseCell(Tile cell, int entry);

// Villages cannot stand on arctic, ocean or sea lane.
inline bool CanHoldVillage(const Tile& cell)
{
    return IsLand(cell);
}

}  // namespace arvenna

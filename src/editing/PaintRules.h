#pragma once

#include "core/PaletteEntry.h"
#include "core/Tile.h"
#include "core/VillageRules.h"  // CanHoldVillage

namespace arvenna {

// The cell after the palette entry `entry` (any but the village) is painted on it. A village
// that ends up on arctic, ocean or sea lane is left for the caller to remove,
// since that touches the village list.
Tile PaintCell(Tile cell, PaletteEntry entry);

// The cell after the overlay that `entry` names is erased from it. Terrain,
// the major flag and villages are never touched.
Tile EraseCell(Tile cell, PaletteEntry entry);

}  // namespace arvenna

#pragma once

#include "BrushAction.h"
#include "core/MapDocument.h"
#include "core/MapGrid.h"
#include "core/PaletteEntry.h"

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

// Whether two cells have the same ground: the same land terrain, forested
// or not, or the same arctic, ocean or sea lane, whatever their forest,
// relief, river and village.
inline bool SameGround(const Tile& a, const Tile& b)
{
    return (a.kind == SpecialTerrain) == (b.kind == SpecialTerrain) && a.terrain == b.terrain;
}

// Which cells a fill's region takes: those with the start's terrain byte, or
// with its ground whatever the overlays (Fill Ground Only).
enum class FillMatch { SameTerrain, SameGround };

// The 4-connected region of cells that match `start`, found row run by row
// run without recursion. Empty when `start` lies off the map.
std::vector<QPoint> FloodRegion(const MapGrid& grid, QPoint start, FillMatch match = FillMatch::SameTerrain);

// The fill tool: palette entry `entry` painted (or its overlay erased) on
// every cell of the region of `start`, each cell by the paint and erase
// rules. Its memory grows with the cells it changes, never with the map: a
// fill that changes every cell it reaches so that it leaves the region
// needs only the edit's record of them. One that keeps the region's ground
// remembers the region's row runs instead (one entry a run, not a cell):
// a whole-terrain fill does that only when a village it must remove lies
// on its ground.
void FillRegion(MapDocument& document, QPoint start, PaletteEntry entry, BrushAction action,
                FillMatch match = FillMatch::SameTerrain);
// The same from each of `starts` in turn (the symmetric copies of a click),
// each region as its start found it before the first fill: a start that an
// earlier fill of the same use reached is not filled again.
void FillRegions(MapDocument& document, const std::vector<QPoint>& starts, PaletteEntry entry, BrushAction action,
                 FillMatch match);

}  // namespace arvenna

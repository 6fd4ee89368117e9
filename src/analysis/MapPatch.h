#pragma once

#include "core/MapChanges.h"
#include "core/MapGrid.h"
#include "core/VillageList.h"

#include <QRect>

#include <cstdint>
#include <utility>
#include <vector>

namespace arvenna {

// What an edit changed, copied on the interface thread, so that a worker's
// own copy of the map follows the document without a copy of the whole map
// at every stroke step: the changed cells (a list, or the rectangle's rows
// when the document gave up the list) and the village list, which is short.
struct MapPatch {
    std::vector<std::pair<std::uint32_t, Tile>> cells;  // cell index y * width + x, and the cell
    QRect area;                                          // with no list: these cells, row by row, in `rows`
    std::vector<Tile> rows;
    VillageList villages;
};

// Taken from the document's grid and villages right after it announced
// `changes` (cellsChanged), or with no changes after villagesChanged.
MapPatch PatchOf(const MapGrid& grid, const MapChanges& changes, const VillageList& villages);

// Brings a copy of the map, made before the changes, up to the document.
void ApplyPatch(const MapPatch& patch, MapGrid& copy, VillageList& villages);

}  // namespace arvenna

/*
 * PatchOf copies what an edit changed, either each listed cell with its index y * width + x or the
 * changed rectangle clipped to the map, row by row. ApplyPatch writes those cells into a worker's
 * copy in the same layout and then replaces its villages whole.
 */
#include "MapPatch.h"

#include <algorithm>

namespace arvenna {

MapPatch PatchOf(const MapGrid& grid, const MapChanges& changes, const VillageList& villages)
{
    MapPatch patch;
    patch.villages = villages;
    if (changes.listed()) {
        patch.cells.reserve(changes.cells.size());
        for (const QPoint& cell : changes.cells)
            patch.cells.emplace_back(cell.y() * grid.width() + cell.x(), grid.at(cell.x(), cell.y()));
        return patch;
    }
    // Clipped so that no row or column past the map is read. A rectangle wholly outside the map
    // gives an empty area and no rows.
    patch.area = changes.area & QRect(0, 0, grid.width(), grid.height());
    patch.rows.reserve(static_cast<std::size_t>(patch.area.width()) * patch.area.height());
    for (int y = patch.area.top(); y <= patch.area.bottom(); ++y) {
        const Tile* row = grid[y];
        patch.rows.insert(patch.rows.end(), row + patch.area.left(), row + patch.area.right() + 1);
    }
    return patch;
}

void ApplyPatch(const MapPatch& patch, MapGrid& copy, VillageList& villages)
{
    // The indexes are y * width + x of the document's grid, so the copy must have the same width.
    for (const auto& [cell, tile] : patch.cells)
        copy.cells()[cell] = tile;
    const Tile* from = patch.rows.data();
    for (int y = patch.area.top(); y <= patch.area.bottom() && !patch.rows.empty(); ++y) {
        std::copy(from, from + patch.area.width(), copy[y] + patch.area.left());
        from += patch.area.width();
    }
    villages = patch.villages;
}

}  // namespace arvenna

/*
 * Builds the hover text from the cell's coordinates and DescribeCell's description; no cell, or a
 * cell outside the grid, gives an empty string.
 */
#include "HoverText.h"

#include "StatusText.h"

namespace arvenna {

QString HoverStatusText(const TerrainCatalog& catalog, const MapGrid& grid, std::optional<QPoint> cell)
{
    if (!cell || !grid.contains(cell->x(), cell->y()))
        return {};
    return QStringLiteral("%1, %2: %3")
        .arg(cell->x())
        .arg(cell->y())
        .arg(DescribeCell(catalog, grid.at(cell->x(), cell->y())));
}

}  // namespace arvenna

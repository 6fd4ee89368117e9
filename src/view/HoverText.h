#pragma once

#include "core/MapGrid.h"
#include "core/TerrainCatalog.h"

#include <QPoint>
#include <QString>

#include <optional>

namespace arvenna {

// The status bar's text for the cell under the pointer: "X, Y: description",
// or nothing while the pointer is not over a cell of the open map.
QString HoverStatusText(const TerrainCatalog& catalog, const MapGrid& grid, std::optional<QPoint> cell);

}  // namespace arvenna

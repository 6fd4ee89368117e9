#pragma once

#include "core/CellSelection.h"

#include <QLine>
#include <QRect>

#include <vector>

class QPainter;

namespace arvenna {

// The outline of the selection where `area` (pixels of a surface of
// `tileSize` pixels a cell) shows it, for lines `lineWidth` pixels wide: a line along each side of a selected
// cell whose neighbour is not selected, just inside the cell, so that it
// shows at the map's edges too. Each cell's side is a line of its own,
// so that the dashes fall the same whatever part is repainted.
std::vector<QLine> SelectionEdges(const CellSelection& selection, const QRect& area, double tileSize, int lineWidth);

// Draws the edges in two colours, dark under light dashes, so that they
// stand out on every ground.
void DrawSelectionOutline(QPainter& painter, const std::vector<QLine>& edges, int width);

}  // namespace arvenna

#pragma once

#include "BrushShape.h"

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>

#include <vector>

namespace arvenna {

// The cells of the straight line between two cells, both ends included, one
// cell per step of the longer axis. The line is always traced from the end
// that comes first row by row, so both directions give the same cells.
std::vector<QPoint> LineCells(QPoint from, QPoint to);

// The rectangle of cells with these two opposite corners.
QRect CornersRect(QPoint a, QPoint b);

// Every cell of the rectangle with these two corners, row by row.
std::vector<QPoint> RectangleCells(QPoint from, QPoint to);

// The cells that the brush covers when stamped on every centre, each once
// and in the order first reached, leaving out those beyond a map of `mapSize` cells.
std::vector<QPoint> StampBrush(const std::vector<QPoint>& centres, BrushShape brushShape, int brushSize, QSize mapSize);

// Cells as a region in cell units, one rectangle for each run along a row.
QRegion RunsOf(const std::vector<QPoint>& cells);

// The cells StampBrush covers, as a region in cell units, for an outline:
// built from the centres' region and the brush's offsets, not cell by cell.
QRegion StampedRegion(const QRegion& centres, BrushShape brushShape, int brushSize, QSize mapSize);

}  // namespace arvenna

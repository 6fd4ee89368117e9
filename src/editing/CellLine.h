#pragma once

#include <QPoint>

#include <vector>

namespace arvenna {

// The cells of the straight line from `from` to `to`, both included, in
// order, each step moving to one of the eight neighbours (Bresenham's line).
std::vector<QPoint> CellLine(QPoint from, QPoint to);

}  // namespace arvenna

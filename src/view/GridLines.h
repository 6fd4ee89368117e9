#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QSize>

namespace arvenna {

// The grid's line colour unless the settings give another: dark and half
// see-through, so that it shows on light ground and does not hide dark ground.
constexpr QRgb DefaultGridColour = 0x80000000u;

// Blends the grid into `target`, which holds `area` of the map surface
// (pixels at tileSize per cell) with the area's top-left corner at the
// target's (0, 0): a line of one pixel along the top and the left edge of
// every cell of a map of `mapCells`, in `colour` (its alpha gives the weight).
void DrawGridLines(QImage& target, const QRect& area, double tileSize, QSize mapCells, QRgb colour);

}  // namespace arvenna

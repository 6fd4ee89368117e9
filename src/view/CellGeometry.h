#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

namespace arvenna {

// Cells are 32 pixels at full size; the Zoom menu's levels 1..4 divide that.
constexpr double FullTileSize = 32.0;
constexpr int ZoomLevelCount = 4;

// The cell size at zoom level `level`.
constexpr double TileSizeAtZoom(int level)
{
    return FullTileSize / level;
}

// Where cells fall on the map surface. At a third of full size a cell is
// 32/3 pixels: its edges are rounded to whole pixels, so cells are 10 or 11
// pixels wide and neighbours meet without gaps or overlaps.

// The pixel at which cell `index` (a column or a row) starts; the cell ends
// where cell index + 1 starts.
int CellEdge(int index, double tileSize);

// The pixels of cell (x, y).
QRect CellRect(int x, int y, double tileSize);

// The pixels that a rectangle of cells covers.
QRect PixelsOfCells(const QRect& cells, double tileSize);

// The column (or row) whose pixels hold `pixel`; may lie outside the map.
int CellAtPixel(int pixel, double tileSize);

// The column (or row) under a fractional pixel of the surface, on the nearest
// cell of a map `cellCount` cells long when the pixel lies beyond its edge.
int CellOnMap(double pixel, double tileSize, int cellCount);

// The cell under a position of the surface, on the nearest cell of a map of
// `mapCells` when the position lies beyond its edge. The map must not be empty.
QPoint CellUnder(QPointF position, double tileSize, QSize mapCells);

// The cells, as columns left..right and rows top..bottom of the result, whose
// pixels meet `area`; empty when none of a width x height map does.
QRect CellsMeeting(const QRect& area, double tileSize, int width, int height);

// The whole pixels of a rectangle given in fractional surface pixels, with
// its edges rounded like cell edges.
QRect PixelRect(const QRectF& rect);

}  // namespace arvenna

#include "CellGeometry.h"

#include <algorithm>
#include <cmath>

namespace arvenna {

int CellEdge(int index, double tileSize)
{
    return static_cast<int>(std::lround(index * tileSize));
}

QRect CellRect(int x, int y, double tileSize)
{
    return PixelsOfCells(QRect(x, y, 1, 1), tileSize);
}

QRect PixelsOfCells(const QRect& cells, double tileSize)
{
    const int left = CellEdge(cells.left(), tileSize);
    const int top = CellEdge(cells.top(), tileSize);
    return {left, top, CellEdge(cells.right() + 1, tileSize) - left, CellEdge(cells.bottom() + 1, tileSize) - top};
}

int CellAtPixel(int pixel, double tileSize)
{
    // The quotient is off by one at most near a rounded edge: settle it on the edges themselves.
    int cell = static_cast<int>(std::floor(pixel / tileSize));
    while (CellEdge(cell, tileSize) > pixel)
        --cell;
    while (CellEdge(cell + 1, tileSize) <= pixel)
        ++cell;
    return cell;
}

int CellOnMap(double pixel, double tileSize, int cellCount)
{
    // The cell drawn at that pixel, so that at a third of full size (where
    // cell edges are rounded) the cell under the mouse is the one shown there.
    // Clamped to the map's pixels first, so far-off positions cannot overflow.
    const double lastPixel = CellEdge(cellCount, tileSize) - 1;
    const int whole = static_cast<int>(std::floor(std::clamp(pixel, 0.0, std::max(lastPixel, 0.0))));
    return std::clamp(CellAtPixel(whole, tileSize), 0, std::max(cellCount - 1, 0));
}

QRect CellsMeeting(const QRect& area, double tileSize, int width, int height)
{
    if (area.isEmpty() || width <= 0 || height <= 0)
        return {};
    const int left = std::max(CellAtPixel(area.left(), tileSize), 0);
    const int top = std::max(CellAtPixel(area.top(), tileSize), 0);
    const int right = std::min(CellAtPixel(area.right(), tileSize), width - 1);
    const int bottom = std::min(CellAtPixel(area.bottom(), tileSize), height - 1);
    if (left > right || top > bottom)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QRect PixelRect(const QRectF& rect)
{
    const int left = static_cast<int>(std::lround(rect.left()));
    const int top = static_cast<int>(std::lround(rect.top()));
    const int right = static_cast<int>(std::lround(rect.right()));
    const int bottom = static_cast<int>(std::lround(rect.bottom()));
    return {left, top, right - left, bottom - top};
}

QPoint CellUnder(QPointF position, double tileSize, QSize mapCells)
{
    return {CellOnMap(position.x(), tileSize, mapCells.width()), CellOnMap(position.y(), tileSize, mapCells.height())};
}

}  // namespace arvenna

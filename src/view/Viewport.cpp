/*
 * Keeps a ViewState's zoom, surface size, scroll ranges and surface position consistent. Every
 * scroll passes through ScrollHorizontally or ScrollVertically, which store the value and derive
 * the surface position from it. SizeMapSurface sets the ranges, so ChangeZoomLevel and
 * FitViewToMap call it before clamping scroll values to them. PanView and CentreViewOn turn drags
 * and target cells into scroll values within those ranges.
 */
#include "Viewport.h"

#include "CellGeometry.h"

#include <algorithm>
#include <cmath>

namespace arvenna {

void SizeMapSurface(ViewState& view, QSize mapCells)
{
    // The surface has whole pixels; at a third of full size the edge is rounded.
    view.mapSurfaceSize = QSize(CellEdge(mapCells.width(), view.tileSize), CellEdge(mapCells.height(), view.tileSize));
    view.hScrollMaximum = static_cast<int>(std::lround(view.mapSurfaceSize.width() / view.tileSize));
    view.vScrollMaximum = static_cast<int>(std::lround(view.mapSurfaceSize.height() / view.tileSize));
    view.scrollSmallChange = 1;
    view.scrollLargeChange = 10;
    // A scroll bar lowers a value above its new maximum, and that change moves the surface.
    if (view.hScrollValue > view.hScrollMaximum)
        ScrollHorizontally(view, view.hScrollMaximum);
    if (view.vScrollValue > view.vScrollMaximum)
        ScrollVertically(view, view.vScrollMaximum);
}

void ChangeZoomLevel(ViewState& view, QSize mapCells, int level)
{
    // Out-of-range levels are ignored too, so tileSize only ever takes a value from
    // TileSizeAtZoom.
    if (level == view.checkedZoomLevel || level < 1 || level > ZoomLevelCount)
        return;
    view.checkedZoomLevel = level;
    view.tileSize = TileSizeAtZoom(level);
    SizeMapSurface(view, mapCells);
    // Keep the view where the scroll bars say it is, at the new cell size,
    // and the cursor frame on its cell.
    ScrollHorizontally(view, view.hScrollValue);
    ScrollVertically(view, view.vScrollValue);
    view.cursor.fitCellSize(view.tileSize);
}

void FitViewToMap(ViewState& view, QSize mapCells, QPoint shift)
{
    view.cursor.keepInside(mapCells, view.tileSize, shift);
    SizeMapSurface(view, mapCells);
    if (!shift.isNull()) {
        // Example: value 5, shift 3, maximum 6 gives 8, which is clamped to 6.
        ScrollHorizontally(view, std::clamp(view.hScrollValue + shift.x(), 0, view.hScrollMaximum));
        ScrollVertically(view, std::clamp(view.vScrollValue + shift.y(), 0, view.vScrollMaximum));
    }
}

namespace {

// One axis of PanView: the new scroll value, and what is left unspent.
int PannedValue(int value, int maximum, double tileSize, double& unspent)
{
    // The cast truncates toward zero: 40 pixels at tileSize 32 give 1 step with 8 left over, and
    // -40 give -1 step with -8 left over.
    const int steps = static_cast<int>(unspent / tileSize);
    unspent -= steps * tileSize;
    // Subtracting the steps makes a drag to the right lower the scroll value.
    const int moved = value - steps;
    if (moved < 0 || moved > maximum) {
        // At a range end the leftover is dropped, so reversing the drag starts moving at the next
        // whole cell.
        unspent = 0;
        return std::clamp(moved, 0, maximum);
    }
    return moved;
}

}  // namespace

bool PanView(ViewState& view, QPointF drag, QPointF& unspent)
{
    unspent += drag;
    double x = unspent.x();
    double y = unspent.y();
    const int h = PannedValue(view.hScrollValue, view.hScrollMaximum, view.tileSize, x);
    const int v = PannedValue(view.vScrollValue, view.vScrollMaximum, view.tileSize, y);
    unspent = QPointF(x, y);
    // With neither value changed, nothing scrolls, but the leftover is still kept in unspent.
    if (h == view.hScrollValue && v == view.vScrollValue)
        return false;
    ScrollHorizontally(view, h);
    ScrollVertically(view, v);
    return true;
}

void ScrollHorizontally(ViewState& view, int value)
{
    view.hScrollValue = value;
    // Example: origin 0 and value 3 at tileSize 32 put the surface at x -96.
    view.mapSurfacePosition.setX(view.mapOriginLeft - CellEdge(value, view.tileSize));
}

void ScrollVertically(ViewState& view, int value)
{
    view.vScrollValue = value;
    view.mapSurfacePosition.setY(view.mapOriginTop - CellEdge(value, view.tileSize));
}

QRect VisibleCells(const ViewState& view, QSize mapCells, QSize viewPixels)
{
    if (mapCells.isEmpty())
        return {};
    const double size = view.tileSize;
    // ceil counts a partly shown cell: 100 pixels at tileSize 32 make 4 cells.
    const QRect shown(view.hScrollValue, view.vScrollValue, static_cast<int>(std::ceil(viewPixels.width() / size)),
                      static_cast<int>(std::ceil(viewPixels.height() / size)));
    return shown & QRect(QPoint(0, 0), mapCells);
}

void CentreViewOn(ViewState& view, QSize mapCells, QPoint cell, QSize viewPixels)
{
    const QRect shown = VisibleCells(view, mapCells, viewPixels);
    // Example: cell 20 with 10 cells shown scrolls to 15, clamped into 0..maximum.
    ScrollHorizontally(view, std::clamp(cell.x() - shown.width() / 2, 0, view.hScrollMaximum));
    ScrollVertically(view, std::clamp(cell.y() - shown.height() / 2, 0, view.vScrollMaximum));
}

}  // namespace arvenna

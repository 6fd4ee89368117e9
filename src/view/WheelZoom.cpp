#include "WheelZoom.h"

#include "CellGeometry.h"
#include "Viewport.h"

#include <algorithm>
#include <cmath>

namespace arvenna {

namespace {

bool CellCoversPixel(int cell, int value, int viewPixel, double tileSize)
{
    const int shift = CellEdge(value, tileSize);
    return CellEdge(cell, tileSize) - shift <= viewPixel && viewPixel < CellEdge(cell + 1, tileSize) - shift;
}

// The scroll value, in cells, that puts `cell` under `viewPixel` (pixels from
// the map's origin in its container) at `tileSize`, as near as the scroll
// range 0..maximum allows.
int ScrollKeepingCellAt(int cell, int viewPixel, double tileSize, int maximum)
{
    // Whole cells apart, the answer is exact; at a third of full size rounded
    // cell edges can put it one cell off, so look beside it too.
    const int guess = cell - CellAtPixel(viewPixel, tileSize);
    int value = guess;
    for (const int candidate : {guess, guess - 1, guess + 1}) {
        if (CellCoversPixel(cell, candidate, viewPixel, tileSize)) {
            value = candidate;
            break;
        }
    }
    return std::clamp(value, 0, std::max(maximum, 0));
}

}  // namespace

int SteppedZoomLevel(int level, int steps)
{
    return std::clamp(level - steps, 1, ZoomLevelCount);
}

void ZoomKeepingPointer(ViewState& view, QSize mapCells, int level, QPointF pointer)
{
    if (level == view.checkedZoomLevel || level < 1 || level > ZoomLevelCount || mapCells.isEmpty())
        return;
    const QPoint cell(CellOnMap(pointer.x(), view.tileSize, mapCells.width()),
                      CellOnMap(pointer.y(), view.tileSize, mapCells.height()));
    // Where the pointer stands in the view, measured from the map's origin.
    const QPointF inView = pointer + QPointF(view.mapSurfacePosition - QPoint(view.mapOriginLeft, view.mapOriginTop));
    const auto pixel = [](double at) { return static_cast<int>(std::floor(at)); };
    ChangeZoomLevel(view, mapCells, level);
    ScrollHorizontally(view, ScrollKeepingCellAt(cell.x(), pixel(inView.x()), view.tileSize, view.hScrollMaximum));
    ScrollVertically(view, ScrollKeepingCellAt(cell.y(), pixel(inView.y()), view.tileSize, view.vScrollMaximum));
}

}  // namespace arvenna

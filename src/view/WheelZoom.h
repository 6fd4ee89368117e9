#pragma once

#include "ViewState.h"

#include <QPointF>

namespace arvenna {

// The zoom level one wheel step away: positive steps zoom in (towards full
// size, level 1), negative ones out, stopping at the first and last level.
int SteppedZoomLevel(int level, int steps);

// Zooms to `level` so that the cell under `pointer` (pixels of the map
// surface) stays under the pointer: the wheel with Ctrl, and the zoom keys
// with the middle of the view as the pointer.
void ZoomKeepingPointer(ViewState& view, QSize mapCells, int level, QPointF pointer);

}  // namespace arvenna

#pragma once

#include "ViewState.h"

#include <QSize>

namespace arvenna {

// The scroll value, in cells, that shows `cell` whole in a view
// `viewPixels` long, moving as little as possible from `value`. A view
// shorter than the cell shows the cell's start.
int ScrollToShowCell(int cell, int value, double tileSize, int viewPixels);

// Scrolls just enough for the cursor cell to be seen in a view of
// `viewPixels` (the part of the map's container that the scroll bars leave).
void ScrollCursorIntoView(ViewState& view, QSize viewPixels);

}  // namespace arvenna

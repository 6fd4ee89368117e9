#pragma once

#include "view/ViewState.h"

#include <QSize>

namespace arvenna {

// A key pressed on the map. The arrow keys move the cursor one cell, Home,
// Page Up, End and Page Down one cell diagonally; each axis moves on its own
// as far as a map of `mapCells` allows. Only a move shows the cursor frame
// there; other keys do nothing. Returns whether the cursor moved.
bool PressMapKey(ViewState& view, QSize mapCells, int keyCode);

}  // namespace arvenna

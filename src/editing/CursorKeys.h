#pragma once

#include "core/EditorState.h"

namespace arvenna {

// A key pressed on the map. The arrow keys move the cursor one cell, Home,
// Page Up, End and Page Down one cell diagonally; each axis moves on its own
// as far as the map allows. Only a move shows the cursor frame and refreshes
// the labels; other keys do nothing.
void PressMapKey(EditorState& state, int keyCode);

}  // namespace arvenna

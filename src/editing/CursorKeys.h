#pragma once

#include "editing/EditorState.h"

#include <QPoint>

namespace arvenna {

// Puts the cursor on `cell`, shows the cursor frame there and refreshes the
// labels. Returns whether the cursor moved; if it was there already, the
// frame and the labels stay as they are.
bool MoveCursorTo(EditorState& state, QPoint cell);

// A key pressed on the map. The arrow keys move the cursor one cell, Home,
// Page Up, End and Page Down one cell diagonally; each axis moves on its own
// as far as the map allows. Only a move shows the cursor frame and refreshes
// the labels; other keys do nothing. Returns whether the cursor moved.
bool PressMapKey(EditorState& state, int keyCode);

}  // namespace arvenna

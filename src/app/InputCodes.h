#pragma once

#include "editing/EditorInput.h"

#include <Qt>

namespace arvenna {

// The editor's mouse and key handling compares whole bit sets, as the map
// events report them: buttons 1 left, 2 right, 4 middle; shift 1 Shift,
// 2 Ctrl, 4 Alt.
MouseButtons MouseButtonBits(Qt::MouseButtons buttons);
ShiftKeys ShiftBits(Qt::KeyboardModifiers modifiers);

// The key code of a key as the map's key handling knows it (37 Left, 38 Up,
// 39 Right, 40 Down, 36 Home, 33 Page Up, 35 End, 34 Page Down), or 0.
int KeyCode(int qtKey);

}  // namespace arvenna

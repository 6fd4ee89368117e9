#pragma once

#include <QFlags>

namespace arvenna {

// Mouse buttons and shift keys as the map's handlers receive them: bit sets
// that are compared as a whole, so Shift with Ctrl is not Shift.
enum class MouseButton : int { Left = 1, Right = 2, Middle = 4 };
using MouseButtons = QFlags<MouseButton>;
enum class ShiftKey : int { Shift = 1, Ctrl = 2, Alt = 4 };
using ShiftKeys = QFlags<ShiftKey>;
Q_DECLARE_OPERATORS_FOR_FLAGS(MouseButtons)
Q_DECLARE_OPERATORS_FOR_FLAGS(ShiftKeys)

// The codes of the keys that move the map cursor.
enum MapKeyCode : int {
    KeyPageUp = 33,
    KeyPageDown = 34,
    KeyEnd = 35,
    KeyHome = 36,
    KeyLeft = 37,
    KeyUp = 38,
    KeyRight = 39,
    KeyDown = 40,
    KeyEscape = 27,  // drops a line or rectangle being dragged
};

}  // namespace arvenna

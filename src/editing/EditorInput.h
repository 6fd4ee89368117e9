#pragma once

namespace arvenna {

// Mouse buttons and shift keys as the map's handlers receive them: bit sets
// that are compared as a whole, so Shift with Ctrl is not Shift.
enum MouseButtonBit : int { LeftButtonBit = 1, RightButtonBit = 2, MiddleButtonBit = 4 };
enum ShiftStateBit : int { ShiftBit = 1, CtrlBit = 2, AltBit = 4 };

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

#pragma once

#include "EditorInput.h"

namespace arvenna {

// What a mouse event on the map does with the brush.
enum class BrushAction { None, Paint, Erase };

// Shift with the left button paints, Shift with the right button erases;
// anything else (other keys held too, two buttons, no button) does nothing.
BrushAction BrushActionOf(MouseButtons buttons, ShiftKeys shift);

}  // namespace arvenna

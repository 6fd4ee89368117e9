/*
 * Maps the held buttons and keys to a brush action: only Shift alone, with exactly one of the left
 * or right buttons, acts.
 */
#include "BrushAction.h"

namespace arvenna {

BrushAction BrushActionOf(MouseButtons buttons, ShiftKeys shift)
{
    if (shift != ShiftKey::Shift)
        return BrushAction::None;
    if (buttons == MouseButton::Left)
        return BrushAction::Paint;
    if (buttons == MouseButton::Right)
        return BrushAction::Erase;
    return BrushAction::None;
}

}  // namespace arvenna

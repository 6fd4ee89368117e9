#include "BrushAction.h"

#include "EditorInput.h"

namespace arvenna {

BrushAction BrushActionOf(int buttons, int shift)
{
    if (shift != ShiftBit)
        return BrushAction::None;
    if (buttons == LeftButtonBit)
        return BrushAction::Paint;
    if (buttons == RightButtonBit)
        return BrushAction::Erase;
    return BrushAction::None;
}

}  // namespace arvenna

#include "InputCodes.h"

#include "editing/EditorInput.h"

namespace arvenna {

int MouseButtonBits(Qt::MouseButtons buttons)
{
    return (buttons.testFlag(Qt::LeftButton) ? LeftButtonBit : 0)
           | (buttons.testFlag(Qt::RightButton) ? RightButtonBit : 0)
           | (buttons.testFlag(Qt::MiddleButton) ? MiddleButtonBit : 0);
}

int ShiftBits(Qt::KeyboardModifiers modifiers)
{
    return (modifiers.testFlag(Qt::ShiftModifier) ? ShiftBit : 0)
           | (modifiers.testFlag(Qt::ControlModifier) ? CtrlBit : 0)
           | (modifiers.testFlag(Qt::AltModifier) ? AltBit : 0);
}

int KeyCode(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_PageUp:
        return KeyPageUp;
    case Qt::Key_PageDown:
        return KeyPageDown;
    case Qt::Key_End:
        return KeyEnd;
    case Qt::Key_Home:
        return KeyHome;
    case Qt::Key_Left:
        return KeyLeft;
    case Qt::Key_Up:
        return KeyUp;
    case Qt::Key_Right:
        return KeyRight;
    case Qt::Key_Down:
        return KeyDown;
    case Qt::Key_Escape:
        return KeyEscape;
    default:
        return 0;
    }
}

}  // namespace arvenna

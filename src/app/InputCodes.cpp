/*
 * Translates Qt's mouse buttons, modifiers and key codes into the editor's own bit sets and key
 * numbers, so the editing code never sees Qt types. Only the listed buttons, modifiers and keys
 * carry over; others are dropped.
 */
#include "InputCodes.h"

#include "editing/EditorInput.h"

namespace arvenna {

// Flags are set one by one, so any Qt button other than these three is ignored.
MouseButtons MouseButtonBits(Qt::MouseButtons buttons)
{
    MouseButtons bits;
    bits.setFlag(MouseButton::Left, buttons.testFlag(Qt::LeftButton));
    bits.setFlag(MouseButton::Right, buttons.testFlag(Qt::RightButton));
    bits.setFlag(MouseButton::Middle, buttons.testFlag(Qt::MiddleButton));
    return bits;
}

ShiftKeys ShiftBits(Qt::KeyboardModifiers modifiers)
{
    ShiftKeys bits;
    bits.setFlag(ShiftKey::Shift, modifiers.testFlag(Qt::ShiftModifier));
    bits.setFlag(ShiftKey::Ctrl, modifiers.testFlag(Qt::ControlModifier));
    bits.setFlag(ShiftKey::Alt, modifiers.testFlag(Qt::AltModifier));
    return bits;
}

// Any key outside this list, letters included, maps to 0, which the editor's key handling receives
// as "no key".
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

/*
 * Gives each kind of history step its name, the label under which the Edit menu shows that step,
 * looked up in the "MapEdit" translation context so that an installed translator can supply the
 * local word.
 */
#include "MapEdit.h"

#include <QCoreApplication>

namespace arvenna {

QString EditName(EditKind kind)
{
    // Each case passes the English name as the source text, and QCoreApplication::translate
    // returns that text unchanged when no loaded translation matches it.
    switch (kind) {
    case EditKind::Paint:
        return QCoreApplication::translate("MapEdit", "Paint");
    case EditKind::Erase:
        return QCoreApplication::translate("MapEdit", "Erase");
    case EditKind::Village:
        return QCoreApplication::translate("MapEdit", "Village");
    case EditKind::Fill:
        return QCoreApplication::translate("MapEdit", "Fill");
    case EditKind::Line:
        return QCoreApplication::translate("MapEdit", "Line");
    case EditKind::Rectangle:
        return QCoreApplication::translate("MapEdit", "Rectangle");
    case EditKind::Resize:
        return QCoreApplication::translate("MapEdit", "Resize");
    case EditKind::Offset:
        return QCoreApplication::translate("MapEdit", "Offset");
    case EditKind::Replace:
        return QCoreApplication::translate("MapEdit", "Replace");
    case EditKind::Delete:
        return QCoreApplication::translate("MapEdit", "Delete");
    case EditKind::Cut:
        return QCoreApplication::translate("MapEdit", "Cut");
    case EditKind::Paste:
        return QCoreApplication::translate("MapEdit", "Paste");
    case EditKind::Move:
        return QCoreApplication::translate("MapEdit", "Move");
    case EditKind::Flip:
        return QCoreApplication::translate("MapEdit", "Flip");
    case EditKind::Rotate:
        return QCoreApplication::translate("MapEdit", "Rotate");
    case EditKind::Crop:
        return QCoreApplication::translate("MapEdit", "Crop");
    }
    // Reached only for a value outside the listed kinds, such as an integer cast to EditKind; the
    // step then gets an empty name.
    return {};
}

}  // namespace arvenna

#include "MapEdit.h"

namespace arvenna {

QString EditName(EditKind kind)
{
    switch (kind) {
    case EditKind::Paint:
        return QStringLiteral("Paint");
    case EditKind::Erase:
        return QStringLiteral("Erase");
    case EditKind::Village:
        return QStringLiteral("Village");
    case EditKind::Fill:
        return QStringLiteral("Fill");
    case EditKind::Line:
        return QStringLiteral("Line");
    case EditKind::Rectangle:
        return QStringLiteral("Rectangle");
    case EditKind::Resize:
        return QStringLiteral("Resize");
    case EditKind::Offset:
        return QStringLiteral("Offset");
    case EditKind::Replace:
        return QStringLiteral("Replace");
    case EditKind::Delete:
        return QStringLiteral("Delete");
    case EditKind::Cut:
        return QStringLiteral("Cut");
    case EditKind::Paste:
        return QStringLiteral("Paste");
    case EditKind::Move:
        return QStringLiteral("Move");
    case EditKind::Flip:
        return QStringLiteral("Flip");
    case EditKind::Rotate:
        return QStringLiteral("Rotate");
    case EditKind::Crop:
        return QStringLiteral("Crop");
    }
    return {};
}

}  // namespace arvenna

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
    }
    return {};
}

}  // namespace arvenna

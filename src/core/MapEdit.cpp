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
    }
    return {};
}

}  // namespace arvenna

#include "HoverText.h"

#include "StatusText.h"

namespace arvenna {

QString HoverStatusText(const EditorState& state, std::optional<QPoint> cell)
{
    if (!cell || !state.mapOpen || !state.document.grid().contains(cell->x(), cell->y()))
        return {};
    return QStringLiteral("%1, %2: %3")
        .arg(cell->x())
        .arg(cell->y())
        .arg(DescribeCell(state, state.document.grid().at(cell->x(), cell->y())));
}

}  // namespace arvenna

#pragma once

#include "core/EditorState.h"

#include <QPoint>
#include <QString>

#include <optional>

namespace arvenna {

// The status bar's text for the cell under the pointer: "X, Y: description",
// or nothing while the pointer is not over a cell of the open map.
QString HoverStatusText(const EditorState& state, std::optional<QPoint> cell);

}  // namespace arvenna

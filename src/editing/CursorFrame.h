#pragma once

#include "editing/EditorState.h"

#include <QPoint>
#include <QPointF>

namespace arvenna {

// Hides the cursor frame and keeps the blink timer off it while a stroke paints.
void FreezeCursorFrame(EditorState& state);

// Moves the cursor frame onto the cursor cell, keeping its size, shows it and
// lets it blink again.
void ShowCursorFrame(EditorState& state);

// The cell under a position of the map surface, on the nearest cell of the map
// when the position lies beyond its edge. The map must not be empty.
QPoint CellAt(const EditorState& state, QPointF position);

}  // namespace arvenna

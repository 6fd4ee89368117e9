#pragma once

#include "BrushAction.h"
#include "EditorState.h"
#include "core/Platform.h"

#include <QPointF>

namespace arvenna {

// A press or a move on the map at `position` (pixels of the map surface),
// with the buttons and shift keys held. Paints or erases under the brush
// centred on the cell there, or in village mode places or removes the
// village of that cell; on a read-only map it refuses with a message. The
// cursor follows the stroke with its frame hidden.
void MapMouseMove(EditorState& state, Platform& platform, MouseButtons buttons, ShiftKeys shift, QPointF position);

// A press opens the stroke's step of the history and acts at once, so that
// a click paints without a drag.
void MapMousePress(EditorState& state, Platform& platform, MouseButtons button, ShiftKeys shift, QPointF position);

// Any button released on the map: the stroke's step closes, and the cursor
// ends the stroke on the cell there, its frame shown and blinking again.
void MapMouseRelease(EditorState& state, Platform& platform, QPointF position);

}  // namespace arvenna

#pragma once

#include "BrushAction.h"
#include "core/Platform.h"
#include "editing/EditorState.h"

#include <QPointF>

namespace arvenna {

// A press or a move on the map at `position` (pixels of the map surface),
// with the buttons and shift keys as bit sets. Paints or erases under the
// brush centred on the cell there, or in village mode places or removes the
// village of that cell; on a read-only map it refuses with a message.
void MapMouseMove(EditorState& state, Platform& platform, int buttons, int shift, QPointF position);

// A press opens the stroke's step of the history and acts at once, so that
// a click paints without a drag.
void MapMousePress(EditorState& state, Platform& platform, int button, int shift, QPointF position);

// Any button released on the map: the stroke's step closes, the cursor frame
// moves onto the cell there and blinks again, and the labels describe that cell.
void MapMouseRelease(EditorState& state, Platform& platform, QPointF position);

}  // namespace arvenna

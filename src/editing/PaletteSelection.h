#pragma once

#include "core/EditorState.h"

#include <QPointF>

namespace arvenna {

// A mouse press on the palette at `position` (pixels of the palette), with
// any button: leaves village mode, chooses the entry under the position (the
// nearest one when the press lies beside or below the cells) and moves the
// palette mark onto it.
void PressPalette(EditorState& state, QPointF position);

// Chooses palette entry `entry` (0..15) as a press on its cell would.
void ChoosePaletteEntry(EditorState& state, int entry);

}  // namespace arvenna

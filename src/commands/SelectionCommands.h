#pragma once

#include "core/Platform.h"
#include "editing/EditorState.h"

namespace arvenna {

// The Edit menu's choices of cells; the document announces the new selection.
void RunSelectAll(MapDocument& document);
void RunSelectNone(MapDocument& document);
void RunInvertSelection(MapDocument& document);
// Every cell of the map like the cursor cell; the selection stays as it was
// when the memory runs out, which is said.
void RunSelectSame(EditorState& state, Platform& platform);

// Delete: the selected cells keep only their ground, as one step; refused
// on a read-only map with its message.
void RunDelete(EditorState& state, Platform& platform);

// Map > Crop to Selection: the map becomes the selection's bounding box, as
// one step; villages outside it are asked about in one question first.
// Resize's limits hold: a side may not shrink below New's smallest.
void RunCropToSelection(EditorState& state, Platform& platform);

}  // namespace arvenna

#pragma once

#include "editing/EditorState.h"

namespace arvenna {

// Edit > Undo and Redo: the last step of the history is taken back or made
// again, its cells and their ring are drawn again and the labels follow.
// Nothing happens without an open map or a step to take.
void UndoStep(EditorState& state);
void RedoStep(EditorState& state);

}  // namespace arvenna

#pragma once

#include "core/MapDocument.h"

namespace arvenna {

// Edit > Undo and Redo: the last step of the history is taken back or made
// again; the document announces the cells, villages and history that
// changed. Nothing happens without an open map or a step to take.
void UndoStep(MapDocument& document);
void RedoStep(MapDocument& document);

}  // namespace arvenna

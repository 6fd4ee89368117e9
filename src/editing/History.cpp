/*
 * Undoes or redoes one history step, and does nothing while no map is open.
 */
#include "History.h"

namespace arvenna {

void UndoStep(MapDocument& document)
{
    if (!document.empty())
        document.undo();
}

void RedoStep(MapDocument& document)
{
    if (!document.empty())
        document.redo();
}

}  // namespace arvenna

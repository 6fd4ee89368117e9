#include "History.h"

#include "StatusLabels.h"
#include "view/TileRedraw.h"

namespace arvenna {

namespace {

template <typename Step> void TakeStep(EditorState& state, Step step)
{
    if (!state.mapOpen)
        return;
    step(state.document);
    RedrawChanges(state.view, state.document);
    DescribeTile(state);
}

}  // namespace

void UndoStep(EditorState& state)
{
    TakeStep(state, [](MapDocument& document) { document.undo(); });
}

void RedoStep(EditorState& state)
{
    TakeStep(state, [](MapDocument& document) { document.redo(); });
}

}  // namespace arvenna

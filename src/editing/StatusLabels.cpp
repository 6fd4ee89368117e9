#include "StatusLabels.h"

#include "view/StatusText.h"

namespace arvenna {

void DescribeTile(EditorState& state, const QString& statusText)
{
    const MapGrid& grid = state.document.grid();
    const QPoint cursor = state.view.cursor.cell();
    // A smaller map may have replaced a larger one: the cursor cell is read only inside the map.
    const QString cursorCell = grid.contains(cursor.x(), cursor.y())
                                   ? DescribeCell(state.loaded.catalog, grid.at(cursor.x(), cursor.y()))
                                   : QString();
    state.controls.labelCaptions = StatusCaptions(
        state.controls.labelTags,
        {cursor, grid.size(), EntryName(state.loaded.catalog, state.tools.selectedTerrain), statusText, cursorCell});
}

}  // namespace arvenna

#include "TileRedraw.h"

namespace arvenna {

void DrawTile(EditorState& state, int x, int y)
{
    TileRedraws& redraws = state.controls.redraws;
    if (!redraws.wholeMap)
        redraws.cells.emplace_back(x, y);
}

void DrawAllTiles(EditorState& state)
{
    TileRedraws& redraws = state.controls.redraws;
    redraws.wholeMap = true;
    redraws.cells.clear();
}

}  // namespace arvenna

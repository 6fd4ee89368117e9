#pragma once

#include "core/EditorState.h"

namespace arvenna {

// Draws cell (x, y) again: the map view repaints the cell's rectangle from the
// model, so the view always shows what the last DrawTile of each cell drew.
void DrawTile(EditorState& state, int x, int y);

// DrawTile for every cell of the map.
void DrawAllTiles(EditorState& state);

}  // namespace arvenna

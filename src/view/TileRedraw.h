#pragma once

#include "ViewState.h"
#include "core/MapDocument.h"

namespace arvenna {

// Draws cell (x, y) again: the map view repaints the cell's rectangle from the
// model, so the view always shows what the last DrawTile of each cell drew.
void DrawTile(ViewState& view, int x, int y);

// DrawTile for every cell of the map.
void DrawAllTiles(ViewState& view);

// Draws again the cells the document reports as changed, and their four
// neighbours, whose relief and river join them. Cells off the map are left out.
void RedrawChanges(ViewState& view, MapDocument& document);

}  // namespace arvenna

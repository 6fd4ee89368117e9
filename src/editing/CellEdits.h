#pragma once

#include "BrushAction.h"
#include "core/MapDocument.h"
#include "core/Platform.h"

namespace arvenna {

// The rule every tool changes a cell by: Paint applies palette entry `entry`
// (0..15) to cell (x, y), removing a village that ends up on water; Erase
// takes away the overlay the entry names.
void ApplyEntryToCell(MapDocument& document, int x, int y, int entry, BrushAction action);

// Returns whether the action may go on on this map. On a read-only map it
// shows the refusal; a refused paint leaves the map unmarked, while a refused
// erase still counts as an unsaved change.
bool PassesReadOnlyTest(MapDocument& document, Platform& platform, BrushAction action);

}  // namespace arvenna

#pragma once

#include "BrushAction.h"
#include "core/MapDocument.h"
#include "core/Platform.h"

#include <QPoint>

#include <vector>

namespace arvenna {

// The rule every tool changes cells by: Paint applies palette entry `entry`
// (0..15) to each of `cells` (all on the map), removing a village that ends up
// on water; Erase takes away the overlay the entry names. Villages leave the
// list in the order of the cells; the list left is the same in any order,
// since the entries after a removed one only move down.
void ApplyEntryToCells(MapDocument& document, const std::vector<QPoint>& cells, int entry, BrushAction action);

// Returns whether the action may go on on this map. On a read-only map it
// shows the refusal; a refused paint leaves the map unmarked, while a refused
// erase still counts as an unsaved change.
bool PassesReadOnlyTest(MapDocument& document, Platform& platform, BrushAction action);

}  // namespace arvenna

#pragma once

#include "BrushAction.h"
#include "core/CellSymmetry.h"
#include "core/MapDocument.h"
#include "core/Platform.h"

#include <QPoint>

#include <new>
#include <vector>

namespace arvenna {

// The rule every tool changes cells by: Paint applies palette entry `entry`
// (0..15) to each of `cells` (all on the map), removing a village that ends up
// on water; Erase takes away the overlay the entry names. Villages leave the
// list in the order of the cells; the list left is the same in any order,
// since the entries after a removed one only move down.
//
// With a symmetry the cells' copies change too, copy by copy. The paint and
// erase rules give a cell the same look however often they are applied, so
// a cell that is its own copy, or lies in two copies, changes as once.
void ApplyEntryToCells(MapDocument& document, const std::vector<QPoint>& cells, PaletteEntry entry, BrushAction action,
                       Symmetry symmetry = Symmetry::Off);
void ApplyEntryToCell(MapDocument& document, int x, int y, PaletteEntry entry, BrushAction action);

// The title of every message that says the memory ran out.
QString OutOfMemoryTitle();
// Tells the user that an edit was taken back for want of memory.
void ReportEditOutOfMemory(Platform& platform);
// Tells the user that a command that changes no cells stopped for want of
// memory and did nothing.
void ReportCommandOutOfMemory(Platform& platform);

// Runs `change`, an edit of the open map. When the memory runs out part way
// the edit is taken back whole, the map is as it was before it began, and
// the user is told. True when the change was made.
template <typename Change> bool GuardedEdit(MapDocument& document, Platform& platform, Change&& change)
{
    try {
        change();
        return true;
    } catch (const std::bad_alloc&) {
        document.abandonEdit();
    }
    ReportEditOutOfMemory(platform);
    return false;
}

// Runs `command`, which changes no cells but may need memory in proportion
// to the map (Copy, Paste, a turn of a floating paste, a choice of cells, a
// picture). When the memory runs out part way, the map, the selection and
// the floating paste are as they were, and the user is told. True when it
// ran to its end.
template <typename Command> bool GuardedCommand(Platform& platform, Command&& command)
{
    try {
        command();
        return true;
    } catch (const std::bad_alloc&) {
    }
    ReportCommandOutOfMemory(platform);
    return false;
}

// Returns whether the action may go on on this map. On a read-only map it
// shows the refusal; a refused paint leaves the map unmarked, while a refused
// erase still counts as an unsaved change.
bool PassesReadOnlyTest(MapDocument& document, Platform& platform, BrushAction action);

}  // namespace arvenna

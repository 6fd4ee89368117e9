/*
 * Edit-menu selection commands, plus the two commands that change the selected cells. The
 * selection commands build a `CellSelection` sized to the map and hand it to the document. Delete
 * and Crop need a non-empty selection and a passed read-only test first.
 */
#include "SelectionCommands.h"

#include "editing/CellEdits.h"
#include "editing/Reshape.h"
#include "editing/Selecting.h"
#include "files/MapSize.h"

namespace arvenna {

namespace {

// A change of the selected cells: there must be some, on a map that may change.
bool MayChangeSelection(MapDocument& document, Platform& platform)
{
    return !document.selection().empty() && PassesReadOnlyTest(document, platform, BrushAction::Paint);
}

}  // namespace

void RunSelectAll(MapDocument& document)
{
    // Sized to the map, so that every cell can be marked.
    CellSelection all(document.size());
    all.selectAll();
    document.setSelection(std::move(all));
}

void RunSelectNone(MapDocument& document)
{
    document.setSelection(CellSelection(document.size()));
}

void RunInvertSelection(MapDocument& document)
{
    // A copy of the current selection, inverted and then set back.
    CellSelection inverted = document.selection();
    inverted.invert();
    document.setSelection(std::move(inverted));
}

void RunSelectSame(EditorState& state, Platform& platform)
{
    if (state.document.empty())
        return;
    // Guarded, so a failure while finding the cells leaves the selection unchanged.
    GuardedCommand(platform,
                   [&] { state.document.setSelection(SameCells(state.document.grid(), state.view.cursor.cell())); });
}

void RunDelete(EditorState& state, Platform& platform)
{
    if (!MayChangeSelection(state.document, platform))
        return;
    GuardedEdit(state.document, platform, [&] { EraseSelection(state.document, EditKind::Delete); });
}

void RunCropToSelection(EditorState& state, Platform& platform)
{
    if (!MayChangeSelection(state.document, platform))
        return;
    const QRect kept = state.document.selection().bounds();
    // Resize's limits: a side may not shrink below New's smallest.
    if (!AcceptResize(state.document.size(), kept.size(), platform))
        return;
    // The offset is minus the box's top-left, which moves the box's corner to 0,0. A 10x8 box at
    // (5,3) gives offset (-5,-3) and a 10x8 map, with no wrapping.
    const MapReshape crop{kept.size(), -kept.topLeft(), false, OceanTile};
    ReshapeMap(state.document, platform, state.loaded.catalog.tribes, EditKind::Crop, crop);
}

}  // namespace arvenna

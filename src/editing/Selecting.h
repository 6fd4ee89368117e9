#pragma once

#include "EditorInput.h"
#include "core/CellSelection.h"
#include "core/MapDocument.h"
#include "core/MapGrid.h"

#include <QPoint>
#include <QRect>

namespace arvenna {

// How a press of the selecting tools meets the selection there is: plain
// takes its place, Shift adds to it, Ctrl takes away from it. Other keys
// (Alt, Shift with Ctrl) select nothing.
std::optional<SelectionCombine> SelectionCombineOf(ShiftKeys shift);

// A rectangle being dragged with the Select tool: the selection from before
// the press, and the cells from the pressed one to the one under the mouse.
struct SelectDrag {
    CellSelection before;
    QPoint from;
    SelectionCombine how = SelectionCombine::Replace;
};

// The selection a Select drag from `drag.from` to `to` makes.
CellSelection DraggedSelection(const SelectDrag& drag, QPoint to);

// Magic Wand: the 4-connected cells with the same map byte as `cell`
// (ground, forest, relief and river; villages do not count).
CellSelection MagicWandCells(const MapGrid& grid, QPoint cell);

// Select Same: every cell of the map with the map byte of `cell`.
CellSelection SameCells(const MapGrid& grid, QPoint cell);

// What erasing leaves of a cell: its ground (land terrain, arctic, ocean or
// sea lane) without forest, relief or river. Its village is removed apart.
Tile BareGround(Tile cell);

// Delete and the erasing half of Cut: every selected cell becomes its bare
// ground and loses its village, as one step of `kind`. False when nothing
// changed. Runs inside the caller's GuardedEdit.
bool EraseSelection(MapDocument& document, EditKind kind);

}  // namespace arvenna

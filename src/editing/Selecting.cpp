/*
 * Turns presses of the selecting tools into cell selections, and erases what is selected.
 * SelectionCombineOf maps the held keys to a way of combining, which DraggedSelection and
 * MagicWandCells build on. SameCells scans the whole grid. EraseSelection strips each selected
 * cell to BareGround within one undo step.
 */
#include "Selecting.h"

#include "FloodFill.h"
#include "ShapeTools.h"

namespace arvenna {

std::optional<SelectionCombine> SelectionCombineOf(ShiftKeys shift)
{
    if (shift == ShiftKeys())
        return SelectionCombine::Replace;
    if (shift == ShiftKey::Shift)
        return SelectionCombine::Add;
    if (shift == ShiftKey::Ctrl)
        return SelectionCombine::Subtract;
    return std::nullopt;
}

CellSelection DraggedSelection(const SelectDrag& drag, QPoint to)
{
    // Each drag step starts again from the selection before the press, not from the last step, so
    // a drag can shrink back. Ctrl-dragging from (2,2) to (5,5) and then back to (3,3) takes away
    // only columns and rows 2 to 3.
    CellSelection selection = drag.before;
    selection.combine(CornersRect(drag.from, to), drag.how);
    return selection;
}

CellSelection MagicWandCells(const MapGrid& grid, QPoint cell)
{
    CellSelection selection(grid.size());
    selection.add(FloodRegion(grid, cell, FillMatch::SameTerrain));
    return selection;
}

CellSelection SameCells(const MapGrid& grid, QPoint cell)
{
    CellSelection selection(grid.size());
    if (!grid.contains(cell.x(), cell.y()))
        return selection;
    const Tile like = grid.at(cell.x(), cell.y());
    // Runs of like cells, a row at a time: a random map gives many short runs.
    for (int y = 0; y < grid.height(); ++y) {
        const Tile* row = grid[y];
        int x = 0;
        while (x < grid.width()) {
            if (!SameTerrain(like, row[x])) {
                ++x;
                continue;
            }
            const int left = x;
            // x stops one past the run. A run from 4 to 6 adds QRect(4, y, 3, 1), and the outer
            // loop goes on from 7.
            while (x < grid.width() && SameTerrain(like, row[x]))
                ++x;
            selection.combine(QRect(left, y, x - left, 1), SelectionCombine::Add);
        }
    }
    return selection;
}

Tile BareGround(Tile cell)
{
    if (cell.kind == ForestedLand)
        cell.kind = OpenLand;
    cell.hills = false;
    cell.river = false;
    cell.major = 0;
    return cell;
}

bool EraseSelection(MapDocument& document, EditKind kind)
{
    const CellSelection selection = document.selection();
    if (selection.empty())
        return false;
    document.beginEdit(kind);
    {
        // The batch lets the views hear of all erased cells together. Its inner block closes it
        // before endEdit is called.
        const MapDocument::ChangeBatch batch(document);
        selection.forEachRun([&document](int y, int left, int end) {
            for (int x = left; x < end; ++x) {
                document.removeVillage(x, y);
                document.setCellLook(x, y, BareGround(document.grid().at(x, y)));
            }
        });
    }
    return document.endEdit();
}

}  // namespace arvenna

#include "MapMouse.h"

#include "Brush.h"
#include "CursorFrame.h"
#include "EditorInput.h"
#include "PaintRules.h"
#include "Villages.h"
#include "view/StatusText.h"
#include "view/TileRedraw.h"

namespace arvenna {

namespace {

// Returns whether the action may go on; a refused paint leaves the map
// unmarked, while erase marks it changed even when refused.
bool PassesReadOnlyTest(EditorState& state, Platform& platform, BrushAction action)
{
    if (action == BrushAction::Erase)
        state.dirty = true;
    if (state.readOnly) {
        platform.showMessage(QStringLiteral("The current file is readonly"), QStringLiteral("File is ReadOnly"),
                             MessageButtons::Ok, MessageIcon::None);
        return false;
    }
    state.dirty = true;
    return true;
}

void ActOnVillage(EditorState& state, Platform& platform, BrushAction action)
{
    if (action == BrushAction::Paint)
        PlaceVillage(state, platform);
    else if (RemoveVillageAt(state, state.cursorX, state.cursorY))
        DrawTile(state, state.cursorX, state.cursorY);
}

void Stroke(EditorState& state, BrushAction action)
{
    const int entry = state.selectedTerrain;
    for (const QPoint offset : BrushCoverage(state.brushShape, state.brushSize)) {
        const int x = state.cursorX + offset.x();
        const int y = state.cursorY + offset.y();
        if (!state.grid.contains(x, y))
            continue;
        Tile& cell = state.grid.at(x, y);
        if (action == BrushAction::Erase) {
            cell = EraseCell(cell, entry);
            continue;
        }
        cell = PaintCell(cell, entry);
        if (cell.tribe != 0 && !CanHoldVillage(cell))
            RemoveVillageAt(state, x, y);
    }
    for (const QPoint offset : BrushRedrawSet(state.brushShape, state.brushSize)) {
        const int x = state.cursorX + offset.x();
        const int y = state.cursorY + offset.y();
        if (state.grid.contains(x, y))
            DrawTile(state, x, y);
    }
}

}  // namespace

BrushAction BrushActionOf(int buttons, int shift)
{
    if (shift != ShiftBit)
        return BrushAction::None;
    if (buttons == LeftButtonBit)
        return BrushAction::Paint;
    if (buttons == RightButtonBit)
        return BrushAction::Erase;
    return BrushAction::None;
}

void MapMouseMove(EditorState& state, Platform& platform, int buttons, int shift, QPointF position)
{
    const BrushAction action = BrushActionOf(buttons, shift);
    if (action == BrushAction::None || state.grid.empty())
        return;
    if (!PassesReadOnlyTest(state, platform, action))
        return;
    FreezeCursorFrame(state);
    const QPoint cell = CellAt(state, position);
    state.cursorX = cell.x();
    state.cursorY = cell.y();
    if (state.selectedTerrain == VillageEntry)
        ActOnVillage(state, platform, action);
    else
        Stroke(state, action);
    // The labels wait for the release, so that a drag stays quick.
}

void MapMouseRelease(EditorState& state, QPointF position)
{
    if (state.grid.empty())
        return;
    const QPoint cell = CellAt(state, position);
    state.cursorX = cell.x();
    state.cursorY = cell.y();
    state.controls.selected.rect.setSize(QSizeF(state.tileSize, state.tileSize));
    ShowCursorFrame(state);
    DescribeTile(state);
}

}  // namespace arvenna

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

// Returns whether the action may go on. A refused paint leaves the map
// unmarked, while a refused erase still counts as an unsaved change.
bool PassesReadOnlyTest(MapDocument& document, Platform& platform, BrushAction action)
{
    if (!document.readOnly())
        return true;
    if (action == BrushAction::Erase)
        document.markUnsaved();
    platform.showMessage(QStringLiteral("The current file is readonly"), QStringLiteral("File is ReadOnly"),
                         MessageButtons::Ok, MessageIcon::None);
    return false;
}

EditKind EditKindOf(BrushAction action, int selectedTerrain)
{
    if (selectedTerrain == VillageEntry)
        return EditKind::Village;
    return action == BrushAction::Erase ? EditKind::Erase : EditKind::Paint;
}

void ActOnVillage(EditorState& state, Platform& platform, BrushAction action)
{
    if (action == BrushAction::Paint)
        PlaceVillage(state, platform);
    else
        state.document.removeVillage(state.view.cursorX, state.view.cursorY);
}

void Stroke(MapDocument& document, const ToolSettings& tools, QPoint centre, BrushAction action)
{
    const int entry = tools.selectedTerrain;
    for (const QPoint offset : BrushCoverage(tools.brushShape, tools.brushSize)) {
        const int x = centre.x() + offset.x();
        const int y = centre.y() + offset.y();
        if (!document.grid().contains(x, y))
            continue;
        const Tile cell = document.grid().at(x, y);
        if (action == BrushAction::Erase) {
            document.setCellLook(x, y, EraseCell(cell, entry));
            continue;
        }
        const Tile painted = PaintCell(cell, entry);
        document.setCellLook(x, y, painted);
        if (painted.tribe != 0 && !CanHoldVillage(painted))
            document.removeVillage(x, y);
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

void MapMousePress(EditorState& state, Platform& platform, int button, int shift, QPointF position)
{
    // A stroke, press to release, is one step of the history.
    const BrushAction action = BrushActionOf(button, shift);
    if (action != BrushAction::None && !state.document.empty())
        state.document.beginEdit(EditKindOf(action, state.tools.selectedTerrain));
    MapMouseMove(state, platform, button, shift, position);
}

void MapMouseMove(EditorState& state, Platform& platform, int buttons, int shift, QPointF position)
{
    const BrushAction action = BrushActionOf(buttons, shift);
    if (action == BrushAction::None || state.document.empty())
        return;
    if (!PassesReadOnlyTest(state.document, platform, action))
        return;
    // A drag whose press the map did not see still makes a step of its own.
    if (!state.document.editOpen())
        state.document.beginEdit(EditKindOf(action, state.tools.selectedTerrain));
    FreezeCursorFrame(state);
    const QPoint cell = CellAt(state, position);
    state.view.cursorX = cell.x();
    state.view.cursorY = cell.y();
    if (state.tools.selectedTerrain == VillageEntry)
        ActOnVillage(state, platform, action);
    else
        Stroke(state.document, state.tools, cell, action);
    RedrawChanges(state.view, state.document);
    // The labels wait for the release, so that a drag stays quick.
}

void MapMouseRelease(EditorState& state, QPointF position)
{
    if (state.document.empty())
        return;
    state.document.endEdit();
    const QPoint cell = CellAt(state, position);
    state.view.cursorX = cell.x();
    state.view.cursorY = cell.y();
    state.view.selected.rect.setSize(QSizeF(state.view.tileSize, state.view.tileSize));
    ShowCursorFrame(state);
    DescribeTile(state);
}

}  // namespace arvenna

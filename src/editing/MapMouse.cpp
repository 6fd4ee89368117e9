#include "MapMouse.h"

#include "CellEdits.h"
#include "CellLine.h"
#include "CursorFrame.h"
#include "ShapeTools.h"
#include "StatusLabels.h"
#include "Villages.h"
#include "view/TileRedraw.h"

namespace arvenna {

namespace {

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

// The brush at the cell of this move event, and, when the mouse skipped
// cells since the last one, at every cell of the straight line in between.
void Stroke(MapDocument& document, ToolSettings& tools, QPoint cell, BrushAction action)
{
    const QPoint from = tools.strokeCell.value_or(cell);
    std::vector<QPoint> line = CellLine(from, cell);
    if (tools.strokeCell && line.size() > 1)
        line.erase(line.begin());  // painted by the move before
    const QSize mapSize(document.width(), document.height());
    ApplyEntryToCells(document, StampBrush(line, tools.brushShape, tools.brushSize, mapSize), tools.selectedTerrain,
                      action);
    tools.strokeCell = cell;
}

}  // namespace

void MapMousePress(EditorState& state, Platform& platform, int button, int shift, QPointF position)
{
    // A stroke, press to release, is one step of the history.
    const BrushAction action = BrushActionOf(button, shift);
    if (action != BrushAction::None && !state.document.empty()) {
        GuardedEdit(state.document, platform,
                    [&] { state.document.beginEdit(EditKindOf(action, state.tools.selectedTerrain)); });
    }
    state.tools.strokeCell.reset();
    state.tools.strokeAbandoned = false;
    MapMouseMove(state, platform, button, shift, position);
}

void MapMouseMove(EditorState& state, Platform& platform, int buttons, int shift, QPointF position)
{
    const BrushAction action = BrushActionOf(buttons, shift);
    if (action == BrushAction::None || state.document.empty()) {
        state.tools.strokeCell.reset();  // the stroke is broken off
        return;
    }
    if (state.tools.strokeAbandoned || !PassesReadOnlyTest(state.document, platform, action))
        return;
    // A drag whose press the map did not see still makes a step of its own.
    if (!state.document.editOpen())
        state.document.beginEdit(EditKindOf(action, state.tools.selectedTerrain));
    FreezeCursorFrame(state);
    const QPoint cell = CellAt(state, position);
    state.view.cursorX = cell.x();
    state.view.cursorY = cell.y();
    const bool changed = GuardedEdit(state.document, platform, [&] {
        if (state.tools.selectedTerrain == VillageEntry)
            ActOnVillage(state, platform, action);
        else
            Stroke(state.document, state.tools, cell, action);
    });
    // A stroke taken back is over until the button is released.
    state.tools.strokeAbandoned = !changed;
    RedrawChanges(state.view, state.document);
    // The labels wait for the release, so that a drag stays quick.
}

void MapMouseRelease(EditorState& state, Platform& platform, QPointF position)
{
    if (state.document.empty())
        return;
    GuardedEdit(state.document, platform, [&state] { state.document.endEdit(); });
    state.tools.strokeAbandoned = false;
    RedrawChanges(state.view, state.document);
    state.tools.strokeCell.reset();
    const QPoint cell = CellAt(state, position);
    state.view.cursorX = cell.x();
    state.view.cursorY = cell.y();
    state.view.selected.rect.setSize(QSizeF(state.view.tileSize, state.view.tileSize));
    ShowCursorFrame(state);
    DescribeTile(state);
}

}  // namespace arvenna

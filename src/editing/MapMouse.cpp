#include "MapMouse.h"

#include "CellEdits.h"
#include "CellLine.h"
#include "Scatter.h"
#include "ShapeTools.h"
#include "ToolHints.h"
#include "Villages.h"
#include "view/CellGeometry.h"

namespace arvenna {

namespace {

EditKind EditKindOf(BrushAction action, const ToolSettings& tools)
{
    if (tools.villageMode())
        return EditKind::Village;
    return action == BrushAction::Erase ? EditKind::Erase : EditKind::Paint;
}

// A village placed or removed on the cell, and on its copies under the
// symmetry. Without one a refusal is said at once, as every press and move
// of the drag meets it; with one the stroke says its refusals once, at the release.
void ActOnVillage(MapDocument& document, Platform& platform, ToolSettings& tools, BrushAction action, QPoint cell)
{
    const Symmetry symmetry = tools.symmetryOn(document.size());
    if (symmetry == Symmetry::Off) {
        if (action == BrushAction::Paint)
            PlaceVillage(document, platform, cell, tools.currentTribe);
        else
            document.removeVillage(cell.x(), cell.y());
        return;
    }
    const std::vector<SymmetricVillage> villages =
        SymmetricVillages(cell, tools.currentTribe, symmetry, tools.copiesTakeNextTribe, document.size());
    const MapDocument::ChangeBatch batch(document);
    if (action == BrushAction::Paint) {
        PlaceVillages(document, villages, tools.strokeRefusals);
        return;
    }
    for (const SymmetricVillage& village : villages)
        document.removeVillage(village.cell.x(), village.cell.y());
}

// The brush at the cell of this move event, and, when the mouse skipped
// cells since the last one, at every cell of the straight line in between.
void Stroke(EditorState& state, Platform& platform, QPoint cell, BrushAction action)
{
    MapDocument& document = state.document;
    ToolSettings& tools = state.tools;
    const QPoint from = tools.strokeCell.value_or(cell);
    std::vector<QPoint> line = CellLine(from, cell);
    if (tools.strokeCell && line.size() > 1)
        line.erase(line.begin());  // painted by the move before
    const std::vector<QPoint> cells = Scattered(StampBrush(line, tools.brushShape, tools.brushSize, document.size()),
                                                tools.strokeSeed, tools.scatterPercent);
    if (action == BrushAction::Paint) {
        NoteSharedFlag(document.grid(), cells, tools, state.loaded.catalog, platform);
        FollowPaintRefusals(document.grid(), cells, tools);
    }
    ApplyEntryToCells(document, cells, tools.selectedTerrain, action, tools.symmetryOn(document.size()));
    tools.strokeCell = cell;
}

}  // namespace

void MapMousePress(EditorState& state, Platform& platform, MouseButtons button, ShiftKeys shift, QPointF position)
{
    // A stroke, press to release, is one step of the history.
    const BrushAction action = BrushActionOf(button, shift);
    if (action != BrushAction::None && !state.document.empty())
        GuardedEdit(state.document, platform, [&] { state.document.beginEdit(EditKindOf(action, state.tools)); });
    state.tools.strokeCell.reset();
    state.tools.strokeAbandoned = false;
    state.tools.strokeErases = action == BrushAction::Erase;
    state.tools.strokeRefusal.reset();
    state.tools.strokeTookPaint = false;
    state.tools.strokeNoted = false;
    state.tools.strokeSeed = NextStrokeSeed(state.tools.strokeSeeds);
    state.tools.strokeRefusals.clear();
    MapMouseMove(state, platform, button, shift, position);
}

void MapMouseMove(EditorState& state, Platform& platform, MouseButtons buttons, ShiftKeys shift, QPointF position)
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
        state.document.beginEdit(EditKindOf(action, state.tools));
    const QPoint cell = CellUnder(position, state.view.tileSize, state.document.size());
    // The labels wait for the release, so that a drag stays quick.
    state.view.cursor.followStroke(cell);
    const bool changed = GuardedEdit(state.document, platform, [&] {
        if (state.tools.villageMode())
            ActOnVillage(state.document, platform, state.tools, action, cell);
        else
            Stroke(state, platform, cell, action);
    });
    // A stroke taken back is over until the button is released. Otherwise
    // every paint and erase action counts as a change, also one that finds
    // nothing to change or a village the rules refuse; it makes no undo step.
    state.tools.strokeAbandoned = !changed;
    if (changed)
        state.document.markUnsaved();
}

void MapMouseRelease(EditorState& state, Platform& platform, QPointF position)
{
    if (state.document.empty())
        return;
    bool stepMade = false;
    const bool ended = GuardedEdit(state.document, platform, [&] { stepMade = state.document.endEdit(); });
    if (ended && !stepMade && state.tools.strokeErases && !state.tools.strokeAbandoned)
        NoteNothingErased(state, platform);
    if (ended && !state.tools.strokeAbandoned)
        NoteRefusedPaint(state, platform);
    state.tools.strokeErases = false;
    state.tools.strokeAbandoned = false;
    state.tools.strokeCell.reset();
    state.view.cursor.endStroke(CellUnder(position, state.view.tileSize, state.document.size()), state.view.tileSize);
    state.tools.strokeRefusals.report(platform);
    state.tools.strokeRefusals.clear();
}

}  // namespace arvenna

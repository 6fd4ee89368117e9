/*
 * Routes mouse presses, moves, releases and Escape to the editing tools, and builds their
 * outlines. ToolPress picks by tool: Brush goes to MapMouse, Fill edits at once, and Line and
 * Rectangle store a ShapeDrag. ToolMove updates that drag, and ToolRelease turns it into one undo
 * step. Select and Magic Wand change the document's selection. A floating paste or moved selection
 * in ToolSettings takes the mouse before any tool. Fill and shape edits run inside GuardedEdit,
 * clearing the per-stroke notes first and reporting refusals after.
 */
#include "Tools.h"

#include "BlockEdits.h"
#include "CellEdits.h"
#include "FloodFill.h"
#include "MapMouse.h"
#include "PaletteSelection.h"
#include "Scatter.h"
#include "ShapeTools.h"
#include "ToolHints.h"
#include "Villages.h"
#include "view/CellGeometry.h"

#include <QCoreApplication>

namespace arvenna {

namespace {

// Fill, Line and Rectangle act on a Shift-click of one button, on terrain only.
BrushAction TerrainToolAction(const EditorState& state, MouseButtons buttons, ShiftKeys shift)
{
    // An empty document or village mode leaves these tools idle.
    if (state.document.empty() || state.tools.villageMode())
        return BrushAction::None;
    return BrushActionOf(buttons, shift);
}

QPoint CellOf(const EditorState& state, QPointF position)
{
    return CellUnder(position, state.view.tileSize, state.document.size());
}

void FillAt(EditorState& state, Platform& platform, BrushAction action, QPoint cell)
{
    // The read-only test comes before the cursor moves, so a refused fill leaves the cursor where
    // it was.
    if (!PassesReadOnlyTest(state.document, platform, action))
        return;
    state.view.cursor.followStroke(cell);
    MapDocument& document = state.document;
    // Cleared before the edit, so NoteSharedFlag can speak once for this fill.
    state.tools.strokeNoted = false;
    bool stepMade = false;
    const bool done = GuardedEdit(document, platform, [&] {
        // Like cells share their look: the pressed cell speaks for the region.
        state.tools.strokeRefusal.reset();
        state.tools.strokeTookPaint = false;
        if (action == BrushAction::Paint) {
            // Both notes read the cells before the fill changes them. Afterwards a painted cell
            // would show no change left to report.
            NoteSharedFlag(document.grid(), {cell}, state.tools, state.loaded.catalog, platform);
            FollowPaintRefusals(document.grid(), {cell}, state.tools);
        }
        document.beginEdit(EditKind::Fill);
        {
            // The views hear of the whole region at once.
            const MapDocument::ChangeBatch batch(document);
            // Every cell that SymmetricCells gives for the pressed cell under the current symmetry
            // seeds a fill. With fillGroundOnly on, cells match by ground alone.
            FillRegions(document, SymmetricCells(cell, state.tools.symmetryOn(document.size()), document.size()),
                        state.tools.selectedTerrain, action,
                        state.tools.fillGroundOnly ? FillMatch::SameGround : FillMatch::SameTerrain);
        }
        // endEdit tells whether a step was kept; false means the fill changed nothing.
        stepMade = document.endEdit();
    });
    // done is false when the guard stopped the edit. The guard has then spoken, and no other note
    // follows.
    if (done && !stepMade && action == BrushAction::Erase)
        NoteNothingErased(state, platform);
    if (done)
        NoteRefusedPaint(state, platform);
}

void StartShape(EditorState& state, Platform& platform, BrushAction action, QPoint cell)
{
    if (!PassesReadOnlyTest(state.document, platform, action))
        return;
    state.view.cursor.followStroke(cell);
    // from and to start on the same cell, so a release without a move still stamps one brush.
    state.tools.shapeDrag = ShapeDrag{cell, cell, action == BrushAction::Erase};
    // Each shape draws a fresh seed, so two rectangles over the same cells at 50 % scatter keep
    // different cells.
    state.tools.strokeSeed = NextStrokeSeed(state.tools.strokeSeeds);
}

std::vector<QPoint> ShapeCentres(MapTool tool, const ShapeDrag& drag)
{
    return tool == MapTool::Line ? LineCells(drag.from, drag.to) : RectangleCells(drag.from, drag.to);
}

void FinishShape(EditorState& state, Platform& platform)
{
    MapDocument& document = state.document;
    ToolSettings& tools = state.tools;
    // The drag is copied out and cleared first, so the shape ends even when the guarded edit
    // fails.
    const ShapeDrag drag = *tools.shapeDrag;
    tools.shapeDrag.reset();
    const BrushAction action = drag.erase ? BrushAction::Erase : BrushAction::Paint;
    const MapTool tool = tools.tool();
    tools.strokeNoted = false;
    bool stepMade = false;
    tools.strokeRefusal.reset();
    tools.strokeTookPaint = false;
    const bool done = GuardedEdit(document, platform, [&] {
        // Centres come first, then the brush stamped on each, then the scatter. Scatter thins the
        // stamped cells, each considered once at the chosen chance.
        const std::vector<QPoint> cells =
            Scattered(StampBrush(ShapeCentres(tool, drag), tools.brushShape, tools.brushSize, document.size()),
                      tools.strokeSeed, tools.scatterPercent);
        if (action == BrushAction::Paint) {
            NoteSharedFlag(document.grid(), cells, tools, state.loaded.catalog, platform);
            FollowPaintRefusals(document.grid(), cells, tools);
        }
        document.beginEdit(tool == MapTool::Line ? EditKind::Line : EditKind::Rectangle);
        ApplyEntryToCells(document, cells, tools.selectedTerrain, action, tools.symmetryOn(document.size()));
        stepMade = document.endEdit();
    });
    if (done && !stepMade && action == BrushAction::Erase)
        NoteNothingErased(state, platform);
    if (done)
        NoteRefusedPaint(state, platform);
}

// Select starts a rectangle on the pressed cell; Magic Wand takes the
// region of the cell at once. Either way the view shows the selection as it is.
void PressSelecting(EditorState& state, MapTool tool, ShiftKeys shift, QPoint cell)
{
    const std::optional<SelectionCombine> how = SelectionCombineOf(shift);
    if (!how)
        return;
    MapDocument& document = state.document;
    // Only a plain press inside the selection starts a move. Shift or Ctrl inside it still
    // combines a new rectangle.
    if (tool == MapTool::Select && *how == SelectionCombine::Replace && document.selection().contains(cell)) {
        // A plain drag inside the selection moves its cells.
        state.tools.floating = MovingSelection(document, cell);
        return;
    }
    if (tool == MapTool::Select) {
        // before keeps the selection from the press, so Escape can restore it and every drag step
        // recombines from it.
        state.tools.selectDrag = SelectDrag{document.selection(), cell, *how};
        // The one-cell rectangle under the press shows at once, before any move.
        document.setSelection(DraggedSelection(*state.tools.selectDrag, cell));
        return;
    }
    CellSelection selection = document.selection();
    selection.combine(MagicWandCells(document.grid(), cell), *how);
    document.setSelection(std::move(selection));
}

// The selection follows a drag of Select to `cell`. When the memory runs
// out the drag ends, said once, and the selection stays as the drag last
// left it.
void DragSelection(EditorState& state, Platform& platform, QPoint cell)
{
    // GuardedCommand returns false when memory ran out. The drag is then dropped, so later moves
    // stop trying.
    if (!GuardedCommand(platform,
                        [&] { state.document.setSelection(DraggedSelection(*state.tools.selectDrag, cell)); }))
        state.tools.selectDrag.reset();
}

// The selection dragged to `cell` is dropped there as one step, stopped at
// the map's edges; a drag that ends where it began changes nothing.
void FinishMove(EditorState& state, Platform& platform, QPoint cell)
{
    FollowPointer(*state.tools.floating, cell, state.document.size());
    // by is read after FollowPointer has placed the float for the release cell.
    const QPoint by = state.tools.floating->at - *state.tools.floating->movedFrom;
    // The float is cleared whether or not the move goes ahead.
    state.tools.floating.reset();
    if (by.isNull() || !PassesReadOnlyTest(state.document, platform, BrushAction::Paint))
        return;
    VillageRefusals refusals;
    // Refusals are reported only when the edit ran; otherwise the guard has spoken.
    if (GuardedEdit(state.document, platform, [&] { MoveSelection(state.document, by, refusals); }))
        refusals.report(platform);
}

}  // namespace

QString ToolName(MapTool tool)
{
    switch (tool) {
    case MapTool::Brush:
        return QCoreApplication::translate("Tools", "Brush");
    case MapTool::Fill:
        return QCoreApplication::translate("Tools", "Fill");
    case MapTool::Line:
        return QCoreApplication::translate("Tools", "Line");
    case MapTool::Rectangle:
        return QCoreApplication::translate("Tools", "Rectangle");
    case MapTool::Pick:
        return QCoreApplication::translate("Tools", "Pick");
    case MapTool::Select:
        return QCoreApplication::translate("Tools", "Select");
    case MapTool::MagicWand:
        return QCoreApplication::translate("Tools", "Magic Wand");
    }
    return {};
}

bool ToolAvailable(const ToolSettings& tools, MapTool tool)
{
    // Village mode paints with the brush; selecting waits for its end like Fill.
    return tool == MapTool::Brush || tool == MapTool::Pick || !tools.villageMode();
}

void ChooseTool(ToolSettings& tools, MapTool tool)
{
    if (!ToolAvailable(tools, tool))
        return;
    tools.shapeDrag.reset();
    tools.selectDrag.reset();
    // A moved selection is dropped when the tool changes, but a paste waiting to be placed stays.
    if (tools.floating && tools.floating->movedFrom)
        tools.floating.reset();
    // Pick does not become chosenTool. It is a one-shot mode on top of the chosen tool, ended by
    // the next left click in ToolPress.
    if (tool == MapTool::Pick) {
        tools.picking = true;
        return;
    }
    tools.picking = false;
    tools.chosenTool = tool;
}

void ToolPress(EditorState& state, Platform& platform, MouseButtons button, ShiftKeys shift, QPointF position)
{
    // While cells float, Shift+click places a paste and nothing else acts.
    if (state.tools.floating && !state.document.empty()) {
        // A moving selection (movedFrom set) ignores presses; its release ends it.
        if (!state.tools.floating->movedFrom && button == MouseButton::Left && shift == ShiftKey::Shift)
            PlaceFloating(state, platform);
        return;
    }
    const MapTool tool = state.tools.tool();
    switch (tool) {
    case MapTool::Brush:
        MapMousePress(state, platform, button, shift, position);
        return;
    case MapTool::Pick:
        if (button == MouseButton::Left && !state.document.empty()) {
            PickCell(state.document.grid(), state.controls, state.tools, CellOf(state, position));
            // After one pick, the previous tool is back.
            state.tools.picking = false;
        }
        return;
    case MapTool::Select:
    case MapTool::MagicWand:
        if (button == MouseButton::Left && !state.document.empty()
            && !GuardedCommand(platform, [&] { PressSelecting(state, tool, shift, CellOf(state, position)); })) {
            state.tools.selectDrag.reset();
            state.tools.floating.reset();
        }
        return;
    case MapTool::Fill:
    case MapTool::Line:
    case MapTool::Rectangle:
        break;
    }
    // Without an action, the press does nothing, not even move the cursor.
    const BrushAction action = TerrainToolAction(state, button, shift);
    if (action == BrushAction::None)
        return;
    const QPoint cell = CellOf(state, position);
    if (tool == MapTool::Fill)
        FillAt(state, platform, action, cell);
    else
        StartShape(state, platform, action, cell);
}

void ToolMove(EditorState& state, Platform& platform, MouseButtons buttons, ShiftKeys shift, QPointF position)
{
    if (state.tools.floating && !state.document.empty()) {
        FollowPointer(*state.tools.floating, CellOf(state, position), state.document.size());
        return;
    }
    if (state.tools.tool() == MapTool::Brush) {
        MapMouseMove(state, platform, buttons, shift, position);
        return;
    }
    // A shape only records its end here. The outline comes from ShapePreview, and the edit waits
    // for the release.
    if (state.tools.shapeDrag && !state.document.empty())
        state.tools.shapeDrag->to = CellOf(state, position);
    if (state.tools.selectDrag && !state.document.empty())
        DragSelection(state, platform, CellOf(state, position));
}

void ToolRelease(EditorState& state, Platform& platform, QPointF position)
{
    // The release cell is the shape's end, even if no move reached it.
    if (state.tools.shapeDrag && !state.document.empty()) {
        state.tools.shapeDrag->to = CellOf(state, position);
        FinishShape(state, platform);
    }
    if (state.tools.selectDrag && !state.document.empty()) {
        DragSelection(state, platform, CellOf(state, position));
        state.tools.selectDrag.reset();
    }
    if (state.tools.floating && state.tools.floating->movedFrom && !state.document.empty())
        FinishMove(state, platform, CellOf(state, position));
    // MapMouseRelease runs for every tool, after the tool's own ending.
    MapMouseRelease(state, platform, position);
}

bool ToolKey(EditorState& state, int keyCode)
{
    // Escape drops one thing per press, in order: a float, then a select drag, then a shape.
    if (keyCode == KeyEscape && state.tools.floating) {
        state.tools.floating.reset();
        return true;
    }
    if (keyCode == KeyEscape && state.tools.selectDrag) {
        // The selection from before the drag comes back.
        state.document.setSelection(state.tools.selectDrag->before);
        state.tools.selectDrag.reset();
        return true;
    }
    if (keyCode != KeyEscape || !state.tools.shapeDrag)
        return false;
    state.tools.shapeDrag.reset();
    state.view.cursor.showFrame(state.view.tileSize);
    return true;
}

PaletteEntry TopLayerEntry(const Tile& cell)
{
    // A village is the top layer over everything else on its cell.
    if (cell.tribe != 0)
        return PaletteEntry::Village;
    // Open water shows no river or relief of its own.
    if (!IsOpenWater(cell)) {
        if (cell.river)
            return RiverEntry(cell.major);
        if (cell.hills)
            return ReliefEntry(cell.major);
    }
    if (cell.kind == ForestedLand)
        return PaletteEntry::Forest;
    if (cell.kind == SpecialTerrain)
        return SpecialTerrainEntry(ShownSpecialTerrain(cell.terrain));
    // Any other terrain number at or above LandTerrainCount picks Tundra.
    return cell.terrain < LandTerrainCount ? EntryAt(cell.terrain) : PaletteEntry::Tundra;
}

void PickCell(const MapGrid& grid, MainWindowControls& controls, ToolSettings& tools, QPoint cell)
{
    const Tile& picked = grid.at(cell.x(), cell.y());
    const PaletteEntry entry = TopLayerEntry(picked);
    if (entry != PaletteEntry::Village) {
        ChoosePaletteEntry(controls, tools, entry);
        return;
    }
    // A village picks its tribe, not a palette entry, and turns village mode on if it was off.
    tools.currentTribe = picked.tribe;
    if (!controls.villageButtonChecked) {
        // As a click on the village button.
        controls.villageButtonChecked = true;
        VillageModeToggled(controls, tools);
    }
}

QRegion ShapePreview(const ToolSettings& tools, QSize mapCells)
{
    if (!tools.shapeDrag)
        return {};
    const ShapeDrag& drag = *tools.shapeDrag;
    // A line becomes row runs and a rectangle one rect, so StampedRegion works on a few rectangles
    // rather than each cell. The outline shows the full shape, without scatter.
    const QRegion centres = tools.tool() == MapTool::Line ? RunsOf(LineCells(drag.from, drag.to))
                                                          : QRegion(CornersRect(drag.from, drag.to));
    return SymmetricRegion(StampedRegion(centres, tools.brushShape, tools.brushSize, mapCells),
                           tools.symmetryOn(mapCells), mapCells);
}

QRegion BrushCells(const ToolSettings& tools, QSize mapCells, QPoint cell)
{
    const QRegion centre(QRect(cell, QSize(1, 1)));
    // In village mode a press acts on one cell, whatever the brush.
    if (tools.villageMode())
        return centre & QRect(QPoint(0, 0), mapCells);
    return StampedRegion(centre, tools.brushShape, tools.brushSize, mapCells);
}

QRegion BrushPreview(const ToolSettings& tools, QSize mapCells, QPoint cell)
{
    return SymmetricRegion(BrushCells(tools, mapCells, cell), tools.symmetryOn(mapCells), mapCells);
}

QString BrushSizeBadge(const ToolSettings& tools)
{
    if (tools.villageMode() || tools.brushShape == BrushShape::Cross)
        return {};
    return QString::number(tools.brushSize);
}

}  // namespace arvenna

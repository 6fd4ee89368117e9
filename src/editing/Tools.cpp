#include "Tools.h"

#include "CellEdits.h"
#include "CursorFrame.h"
#include "EditorInput.h"
#include "FloodFill.h"
#include "MapMouse.h"
#include "PaletteSelection.h"
#include "ShapeTools.h"
#include "Villages.h"
#include "view/TileRedraw.h"

namespace arvenna {

namespace {

// Fill, Line and Rectangle act on a Shift-click of one button, on terrain only.
BrushAction TerrainToolAction(const EditorState& state, int buttons, int shift)
{
    if (state.document.empty() || state.tools.selectedTerrain == VillageEntry)
        return BrushAction::None;
    return BrushActionOf(buttons, shift);
}

void MoveCursorOnto(EditorState& state, QPoint cell)
{
    FreezeCursorFrame(state);
    state.view.cursorX = cell.x();
    state.view.cursorY = cell.y();
}

void FillAt(EditorState& state, Platform& platform, BrushAction action, QPoint cell)
{
    if (!PassesReadOnlyTest(state.document, platform, action))
        return;
    MoveCursorOnto(state, cell);
    MapDocument& document = state.document;
    GuardedEdit(document, platform, [&] {
        document.beginEdit(EditKind::Fill);
        FillRegion(document, cell, state.tools.selectedTerrain, action);
        document.endEdit();
    });
    RedrawChanges(state.view, document);
}

void StartShape(EditorState& state, Platform& platform, BrushAction action, QPoint cell)
{
    if (!PassesReadOnlyTest(state.document, platform, action))
        return;
    MoveCursorOnto(state, cell);
    state.tools.shapeDrag = ShapeDrag{cell, cell, action == BrushAction::Erase};
}

std::vector<QPoint> ShapeCentres(MapTool tool, const ShapeDrag& drag)
{
    return tool == MapTool::Line ? LineCells(drag.from, drag.to) : RectangleCells(drag.from, drag.to);
}

void FinishShape(EditorState& state, Platform& platform)
{
    const ShapeDrag drag = *state.tools.shapeDrag;
    state.tools.shapeDrag.reset();
    const ToolSettings& tools = state.tools;
    MapDocument& document = state.document;
    const QSize mapSize(document.width(), document.height());
    const BrushAction action = drag.erase ? BrushAction::Erase : BrushAction::Paint;
    GuardedEdit(document, platform, [&] {
        document.beginEdit(tools.tool == MapTool::Line ? EditKind::Line : EditKind::Rectangle);
        ApplyEntryToCells(document,
                          StampBrush(ShapeCentres(tools.tool, drag), tools.brushShape, tools.brushSize, mapSize),
                          tools.selectedTerrain, action);
        document.endEdit();
    });
    RedrawChanges(state.view, document);
}

}  // namespace

QString ToolName(MapTool tool)
{
    switch (tool) {
    case MapTool::Brush:
        return QStringLiteral("Brush");
    case MapTool::Fill:
        return QStringLiteral("Fill");
    case MapTool::Line:
        return QStringLiteral("Line");
    case MapTool::Rectangle:
        return QStringLiteral("Rectangle");
    case MapTool::Pick:
        return QStringLiteral("Pick");
    }
    return {};
}

bool ToolAvailable(const ToolSettings& tools, MapTool tool)
{
    return tool == MapTool::Brush || tool == MapTool::Pick || tools.selectedTerrain != VillageEntry;
}

void ChooseTool(EditorState& state, MapTool tool)
{
    ToolSettings& tools = state.tools;
    if (!ToolAvailable(tools, tool))
        return;
    tools.shapeDrag.reset();
    if (tool == MapTool::Pick && tools.tool != MapTool::Pick)
        tools.toolBeforePick = tools.tool;
    tools.tool = tool;
}

void ToolPress(EditorState& state, Platform& platform, int button, int shift, QPointF position)
{
    switch (state.tools.tool) {
    case MapTool::Brush:
        MapMousePress(state, platform, button, shift, position);
        return;
    case MapTool::Pick:
        if (button == LeftButtonBit && !state.document.empty()) {
            const QPoint cell = CellAt(state, position);
            PickCell(state, cell.x(), cell.y());
            state.tools.tool = state.tools.toolBeforePick;
        }
        return;
    case MapTool::Fill:
    case MapTool::Line:
    case MapTool::Rectangle:
        break;
    }
    const BrushAction action = TerrainToolAction(state, button, shift);
    if (action == BrushAction::None)
        return;
    const QPoint cell = CellAt(state, position);
    if (state.tools.tool == MapTool::Fill)
        FillAt(state, platform, action, cell);
    else
        StartShape(state, platform, action, cell);
}

void ToolMove(EditorState& state, Platform& platform, int buttons, int shift, QPointF position)
{
    if (state.tools.tool == MapTool::Brush) {
        MapMouseMove(state, platform, buttons, shift, position);
        return;
    }
    if (state.tools.shapeDrag && !state.document.empty())
        state.tools.shapeDrag->to = CellAt(state, position);
}

void ToolRelease(EditorState& state, Platform& platform, QPointF position)
{
    if (state.tools.shapeDrag && !state.document.empty()) {
        state.tools.shapeDrag->to = CellAt(state, position);
        FinishShape(state, platform);
    }
    MapMouseRelease(state, platform, position);
}

bool ToolKey(EditorState& state, int keyCode)
{
    if (keyCode != KeyEscape || !state.tools.shapeDrag)
        return false;
    state.tools.shapeDrag.reset();
    ShowCursorFrame(state);
    return true;
}

int TopLayerEntry(const Tile& cell)
{
    if (cell.tribe != 0)
        return VillageEntry;
    // Open water shows no river or relief of its own.
    if (!IsOpenWater(cell)) {
        if (cell.river)
            return cell.major ? MajorRiverEntry : MinorRiverEntry;
        if (cell.hills)
            return cell.major ? MountainsEntry : HillsEntry;
    }
    if (cell.kind == ForestedLand)
        return ForestEntry;
    if (cell.kind == SpecialTerrain)
        return ArcticEntry + ShownSpecialTerrain(cell.terrain);
    return cell.terrain < LandTerrainCount ? int{cell.terrain} : int{FirstLandEntry};
}

void PickCell(EditorState& state, int x, int y)
{
    const Tile& cell = state.document.grid().at(x, y);
    const int entry = TopLayerEntry(cell);
    if (entry != VillageEntry) {
        ChoosePaletteEntry(state, entry);
        return;
    }
    state.tools.currentTribe = cell.tribe;
    if (!state.controls.villageButtonChecked) {
        // As a click on the village button.
        state.controls.villageButtonChecked = true;
        VillageModeToggled(state);
    }
}

QRegion ShapePreview(const EditorState& state)
{
    const ToolSettings& tools = state.tools;
    if (!tools.shapeDrag)
        return {};
    const ShapeDrag& drag = *tools.shapeDrag;
    const QRegion centres =
        tools.tool == MapTool::Line ? RunsOf(LineCells(drag.from, drag.to)) : QRegion(CornersRect(drag.from, drag.to));
    return StampedRegion(centres, tools.brushShape, tools.brushSize,
                         QSize(state.document.width(), state.document.height()));
}

QRegion BrushPreview(const EditorState& state, QPoint cell)
{
    const QRegion centre(QRect(cell, QSize(1, 1)));
    const QSize mapSize(state.document.width(), state.document.height());
    // In village mode a press acts on one cell, whatever the brush.
    if (state.tools.selectedTerrain == VillageEntry)
        return centre & QRect(QPoint(0, 0), mapSize);
    return StampedRegion(centre, state.tools.brushShape, state.tools.brushSize, mapSize);
}

}  // namespace arvenna

#pragma once

#include "EditorInput.h"
#include "EditorState.h"
#include "core/Platform.h"

#include <QPointF>
#include <QRegion>
#include <QString>

namespace arvenna {

// The tool's name as the Tools menu and the status bar show it.
QString ToolName(MapTool tool);

// Fill, Line and Rectangle paint terrain only: in village mode, which paints
// with the brush, they are unavailable.
bool ToolAvailable(const ToolSettings& tools, MapTool tool);

// The Tools menu: the tool for the next clicks on the map. Pick lasts one
// click and then gives back the tool in use before it. An unavailable tool
// is not chosen; a line or rectangle being dragged is dropped.
void ChooseTool(ToolSettings& tools, MapTool tool);

// The mouse on the map, for the tool in use (ToolSettings::tool()); the
// brush works as MapMousePress, MapMouseMove and MapMouseRelease do.
// Fill: a Shift-press paints (left) or erases (right) the region of like cells.
// Line and Rectangle: a Shift-press starts the shape, moves stretch it, the
// release paints it with the brush. Pick: a left press takes the entry of the cell.
void ToolPress(EditorState& state, Platform& platform, MouseButtons button, ShiftKeys shift, QPointF position);
void ToolMove(EditorState& state, Platform& platform, MouseButtons buttons, ShiftKeys shift, QPointF position);
void ToolRelease(EditorState& state, Platform& platform, QPointF position);

// A key on the map: Escape drops the shape being dragged. Returns whether
// the key was used.
bool ToolKey(EditorState& state, int keyCode);

// The palette entry of a cell's top layer: village, then river, relief,
// forest, and last the ground; a village gives PaletteEntry::Village.
PaletteEntry TopLayerEntry(const Tile& cell);

// Pick on `cell`: the palette entry of its top layer is chosen as a palette
// press would choose it; a village turns village mode on with its tribe.
void PickCell(const MapGrid& grid, MainWindowControls& controls, ToolSettings& tools, QPoint cell);

// The cells the shape being dragged would paint on a map of `mapCells`, in
// cell units, with their symmetric copies (scatter aside); empty while no
// shape is dragged.
QRegion ShapePreview(const ToolSettings& tools, QSize mapCells);

// The cells a press of the brush on `cell` would change, in cell units: the
// brush cut to the map, or in village mode that one cell, with their
// symmetric copies (scatter aside).
QRegion BrushPreview(const ToolSettings& tools, QSize mapCells, QPoint cell);
// The same without the copies: the brush under the pointer.
QRegion BrushCells(const ToolSettings& tools, QSize mapCells, QPoint cell);

// The brush's size as its outline shows it ("7"); none for the cross, which
// has no size, and in village mode, which acts on one cell.
QString BrushSizeBadge(const ToolSettings& tools);

}  // namespace arvenna

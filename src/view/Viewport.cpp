#include "Viewport.h"

#include "CellGeometry.h"
#include "TileRedraw.h"

#include <algorithm>
#include <cmath>

namespace arvenna {

namespace {

bool IsFrozen(const CursorFrame& frame)
{
    return frame.tag == CursorFrame::Freeze;
}

}  // namespace

void SizeMapSurface(EditorState& state)
{
    MainWindowControls& controls = state.controls;
    // The surface has whole pixels; at a third of full size the edge is rounded.
    controls.mapSurfaceSize =
        QSize(CellEdge(state.mapWidth(), state.view.tileSize), CellEdge(state.mapHeight(), state.view.tileSize));
    controls.hScrollMaximum = static_cast<int>(std::lround(controls.mapSurfaceSize.width() / state.view.tileSize));
    controls.vScrollMaximum = static_cast<int>(std::lround(controls.mapSurfaceSize.height() / state.view.tileSize));
    controls.scrollSmallChange = 1;
    controls.scrollLargeChange = 10;
    // A scroll bar lowers a value above its new maximum, and that change moves the surface.
    if (controls.hScrollValue > controls.hScrollMaximum)
        ScrollHorizontally(state, controls.hScrollMaximum);
    if (controls.vScrollValue > controls.vScrollMaximum)
        ScrollVertically(state, controls.vScrollMaximum);
}

void ChangeZoomLevel(EditorState& state, int level)
{
    MainWindowControls& controls = state.controls;
    if (level == controls.checkedZoomLevel || level < 1 || level > ZoomLevelCount)
        return;
    controls.checkedZoomLevel = level;
    state.view.tileSize = TileSizeAtZoom(level);
    SizeMapSurface(state);
    // Keep the view where the scroll bars say it is, at the new cell size,
    // and the cursor frame on its cell.
    ScrollHorizontally(state, controls.hScrollValue);
    ScrollVertically(state, controls.vScrollValue);
    if (!IsFrozen(state.view.selected))
        state.view.selected.rect = CursorCellFrame(state);
    DrawAllTiles(state.view);
}

void ScrollHorizontally(EditorState& state, int value)
{
    state.controls.hScrollValue = value;
    state.controls.mapSurfacePosition.setX(state.view.mapOriginLeft - CellEdge(value, state.view.tileSize));
}

void ScrollVertically(EditorState& state, int value)
{
    state.controls.vScrollValue = value;
    state.controls.mapSurfacePosition.setY(state.view.mapOriginTop - CellEdge(value, state.view.tileSize));
}

QRect VisibleCells(const EditorState& state, QSize viewPixels)
{
    if (!state.mapOpen)
        return {};
    const double size = state.view.tileSize;
    const QRect shown(state.controls.hScrollValue, state.controls.vScrollValue,
                      static_cast<int>(std::ceil(viewPixels.width() / size)),
                      static_cast<int>(std::ceil(viewPixels.height() / size)));
    return shown & QRect(0, 0, state.mapWidth(), state.mapHeight());
}

void CentreViewOn(EditorState& state, QPoint cell, QSize viewPixels)
{
    const QRect shown = VisibleCells(state, viewPixels);
    const MainWindowControls& c = state.controls;
    ScrollHorizontally(state, std::clamp(cell.x() - shown.width() / 2, 0, c.hScrollMaximum));
    ScrollVertically(state, std::clamp(cell.y() - shown.height() / 2, 0, c.vScrollMaximum));
}

void BlinkCursorFrame(EditorState& state)
{
    CursorFrame& frame = state.view.selected;
    if (!IsFrozen(frame))
        frame.visible = !frame.visible;
}

QRectF CursorCellFrame(const EditorState& state)
{
    const double size = state.view.tileSize;
    return {state.view.cursorX * size, state.view.cursorY * size, size, size};
}

}  // namespace arvenna

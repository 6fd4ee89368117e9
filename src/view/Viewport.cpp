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

// The scroll value that shows `cell` among `visibleCells` cells from `value` on.
int ValueShowing(int cell, int value, int visibleCells, int maximum)
{
    if (cell >= value && cell < value + visibleCells)
        return value;
    return std::clamp(cell - visibleCells / 2, 0, maximum);
}

}  // namespace

void SizeMapSurface(EditorState& state)
{
    MainWindowControls& controls = state.controls;
    // The surface has whole pixels; at a third of full size the edge is rounded.
    controls.mapSurfaceSize =
        QSize(CellEdge(state.mapWidth(), state.tileSize), CellEdge(state.mapHeight(), state.tileSize));
    controls.hScrollMaximum = static_cast<int>(std::lround(controls.mapSurfaceSize.width() / state.tileSize));
    controls.vScrollMaximum = static_cast<int>(std::lround(controls.mapSurfaceSize.height() / state.tileSize));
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
    state.tileSize = FullTileSize / level;
    SizeMapSurface(state);
    // Keep the view where the scroll bars say it is, at the new cell size,
    // and the cursor frame on its cell.
    ScrollHorizontally(state, controls.hScrollValue);
    ScrollVertically(state, controls.vScrollValue);
    if (!IsFrozen(controls.selected))
        controls.selected.rect = CursorCellFrame(state);
    DrawAllTiles(state);
}

void ScrollHorizontally(EditorState& state, int value)
{
    state.controls.hScrollValue = value;
    state.controls.mapSurfacePosition.setX(state.mapOriginLeft - CellEdge(value, state.tileSize));
}

void ScrollVertically(EditorState& state, int value)
{
    state.controls.vScrollValue = value;
    state.controls.mapSurfacePosition.setY(state.mapOriginTop - CellEdge(value, state.tileSize));
}

void ScrollCellIntoView(EditorState& state, QPoint cell, QSize visible)
{
    const MainWindowControls& controls = state.controls;
    const int across = std::max(1, static_cast<int>(visible.width() / state.tileSize));
    const int down = std::max(1, static_cast<int>(visible.height() / state.tileSize));
    ScrollHorizontally(state, ValueShowing(cell.x(), controls.hScrollValue, across, controls.hScrollMaximum));
    ScrollVertically(state, ValueShowing(cell.y(), controls.vScrollValue, down, controls.vScrollMaximum));
}

void BlinkCursorFrame(EditorState& state)
{
    CursorFrame& frame = state.controls.selected;
    if (!IsFrozen(frame))
        frame.visible = !frame.visible;
}

QRectF CursorCellFrame(const EditorState& state)
{
    const double size = state.tileSize;
    return {state.cursorX * size, state.cursorY * size, size, size};
}

}  // namespace arvenna

#pragma once

#include "core/EditorState.h"

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>

namespace arvenna {

// The Zoom menu's levels 1..4: cells of 32 pixels divided by the level.
constexpr int ZoomLevelCount = 4;

// The cell size at zoom level `level`.
constexpr double TileSizeAtZoom(int level)
{
    return FullTileSize / level;
}

// Gives the map surface the map's size at the current cell size, and the
// scroll bars the map's size in cells.
void SizeMapSurface(EditorState& state);

// The Zoom menu's item `level`: the cell size becomes 32 / level and the whole
// map is drawn again. Choosing the checked level does nothing.
void ChangeZoomLevel(EditorState& state, int level);

// A scroll bar's new value: the surface moves by whole cells from its origin.
void ScrollHorizontally(EditorState& state, int value);
void ScrollVertically(EditorState& state, int value);

// The cells that a view of `viewPixels` shows at the current scroll values,
// counting a cell it shows in part; empty while no map is open.
QRect VisibleCells(const EditorState& state, QSize viewPixels);

// Scrolls a view of `viewPixels` so that `cell` stands in its middle, as near
// as the scroll ranges allow.
void CentreViewOn(EditorState& state, QPoint cell, QSize viewPixels);

// The blink timer: a cursor frame that is not frozen shows or hides.
void BlinkCursorFrame(EditorState& state);

// The cursor frame around the cursor cell at the current cell size.
QRectF CursorCellFrame(const EditorState& state);

}  // namespace arvenna

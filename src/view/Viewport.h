#pragma once

#include "ViewState.h"

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>

namespace arvenna {

// Gives the map surface the map's size at the current cell size, and the
// scroll bars the map's size in cells.
void SizeMapSurface(ViewState& view, QSize mapCells);

// New, Open and Generate, and a change of the map's size: the cursor moves
// onto the map (a smaller map may have replaced a larger one), and the
// surface and the scroll bars take the map's size. After a resize the old
// cells stand `shift` cells further: the cursor and the scroll bars follow
// them, so the view shows what it showed.
void FitViewToMap(ViewState& view, QSize mapCells, QPoint shift = {});

// The Zoom menu's item `level`: the cell size becomes 32 / level and the
// cursor frame follows. Choosing the checked level does nothing.
void ChangeZoomLevel(ViewState& view, QSize mapCells, int level);

// A scroll bar's new value: the surface moves by whole cells from its origin.
void ScrollHorizontally(ViewState& view, int value);
void ScrollVertically(ViewState& view, int value);

// A drag of `drag` pixels over the map moves the view with the pointer, so a
// drag to the right shows the cells further left. The scroll values move in
// whole cells; the part of a cell left over waits in `unspent` for the next
// drag, and is dropped at the end of a scroll range. True when the view moved.
bool PanView(ViewState& view, QPointF drag, QPointF& unspent);

// The cells that a view of `viewPixels` shows at the current scroll values,
// counting a cell it shows in part; empty while no map is open.
QRect VisibleCells(const ViewState& view, QSize mapCells, QSize viewPixels);

// Scrolls a view of `viewPixels` so that `cell` stands in its middle, as near
// as the scroll ranges allow.
void CentreViewOn(ViewState& view, QSize mapCells, QPoint cell, QSize viewPixels);

}  // namespace arvenna

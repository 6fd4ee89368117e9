/*
 * Updates the cursor frame in the view state: freezing hides it and tags it Freeze, showing moves
 * it onto the cursor cell and clears the tag, and CellAt maps a surface position to a cell per
 * axis.
 */
#include "CursorFrame.h"

#include "view/CellGeometry.h"

namespace arvenna {

void FreezeCursorFrame(EditorState& state)
{
    CursorFrame& frame = state.view.selected;
    frame.visible = false;
    frame.tag = CursorFrame::Freeze;
}

void ShowCursorFrame(EditorState& state)
{
    CursorFrame& frame = state.view.selected;
    frame.rect.moveTopLeft(QPointF(state.view.tileSize * state.view.cursorX, state.view.tileSize * state.view.cursorY));
    frame.visible = true;
    frame.tag.clear();
}

QPoint CellAt(const EditorState& state, QPointF position)
{
    return QPoint(CellOnMap(position.x(), state.view.tileSize, state.mapWidth()),
                  CellOnMap(position.y(), state.view.tileSize, state.mapHeight()));
}

}  // namespace arvenna

#include "CursorFrame.h"

#include <algorithm>
#include <cmath>

namespace arvenna {

namespace {

int ClampedCell(double pixels, double tileSize, int cellCount)
{
    // Clamped before the conversion, so that far-off positions cannot overflow.
    const double cell = std::floor(pixels / tileSize);
    return static_cast<int>(std::clamp(cell, 0.0, static_cast<double>(cellCount - 1)));
}

}  // namespace

void FreezeCursorFrame(EditorState& state)
{
    CursorFrame& frame = state.controls.selected;
    frame.visible = false;
    frame.tag = CursorFrame::Freeze;
}

void ShowCursorFrame(EditorState& state)
{
    CursorFrame& frame = state.controls.selected;
    frame.rect.moveTopLeft(QPointF(state.tileSize * state.cursorX, state.tileSize * state.cursorY));
    frame.visible = true;
    frame.tag.clear();
}

QPoint CellAt(const EditorState& state, QPointF position)
{
    return QPoint(ClampedCell(position.x(), state.tileSize, state.mapWidth()),
                  ClampedCell(position.y(), state.tileSize, state.mapHeight()));
}

}  // namespace arvenna

#include "CursorFrame.h"

#include "view/CellGeometry.h"

#include <algorithm>
#include <cmath>

namespace arvenna {

namespace {

int ClampedCell(double pixels, double tileSize, int cellCount)
{
    // The cell drawn at that pixel, so that at a third of full size (where
    // cell edges are rounded) the cell under the mouse is the one shown there.
    // Clamped to the map's pixels first, so far-off positions cannot overflow.
    const double lastPixel = CellEdge(cellCount, tileSize) - 1;
    const int pixel = static_cast<int>(std::floor(std::clamp(pixels, 0.0, std::max(lastPixel, 0.0))));
    return std::clamp(CellAtPixel(pixel, tileSize), 0, std::max(cellCount - 1, 0));
}

}  // namespace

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
    return QPoint(ClampedCell(position.x(), state.view.tileSize, state.mapWidth()),
                  ClampedCell(position.y(), state.view.tileSize, state.mapHeight()));
}

}  // namespace arvenna

/*
 * Works out scroll values, in whole cells, that bring a cell into view, each axis on its own. A
 * cell before the view becomes the first one shown; a cell past the view becomes the last one
 * shown.
 */
#include "ScrollIntoView.h"

#include "CellGeometry.h"
#include "Viewport.h"

#include <algorithm>
#include <cmath>

namespace arvenna {

int ScrollToShowCell(int cell, int value, double tileSize, int viewPixels)
{
    if (CellEdge(cell, tileSize) < CellEdge(value, tileSize))
        return cell;
    const auto fits = [&](int v) { return CellEdge(cell + 1, tileSize) - CellEdge(v, tileSize) <= viewPixels; };
    if (fits(value))
        return value;
    // The first value that brings the cell's far edge into the view; rounded
    // cell edges may need one more.
    int v = std::max(value, std::min(cell, cell + 1 - static_cast<int>(std::floor(viewPixels / tileSize))));
    // With edges every 10 pixels, a 35-pixel view, cell 20 and value 10: the start is 21 − 3 = 18,
    // and 210 − 180 = 30 fits, so the result is 18. v never passes the cell.
    while (v < cell && !fits(v))
        ++v;
    return v;
}

void ScrollCursorIntoView(ViewState& view, QSize viewPixels)
{
    const QPoint cursor = view.cursor.cell();
    const int h = ScrollToShowCell(cursor.x(), view.hScrollValue, view.tileSize, viewPixels.width());
    const int v = ScrollToShowCell(cursor.y(), view.vScrollValue, view.tileSize, viewPixels.height());
    if (h != view.hScrollValue)
        ScrollHorizontally(view, h);
    if (v != view.vScrollValue)
        ScrollVertically(view, v);
}

}  // namespace arvenna

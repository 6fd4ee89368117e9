/*
 * Lists the cells of a straight line by stepping an error term that moves each step in x, in y, or
 * in both.
 */
#include "CellLine.h"

#include <algorithm>
#include <cstdlib>

namespace arvenna {

std::vector<QPoint> CellLine(QPoint from, QPoint to)
{
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int stepX = from.x() < to.x() ? 1 : -1;
    const int stepY = from.y() < to.y() ? 1 : -1;
    std::vector<QPoint> cells;
    cells.reserve(static_cast<std::size_t>(std::max(dx, -dy)) + 1);
    QPoint cell = from;
    int error = dx + dy;
    // From (0,0) to (3,1): dx 3, dy -1, error 2; the cells come out as (0,0), (1,0), (2,1), (3,1),
    // which is max(3,1) + 1 cells, as reserved.
    for (;;) {
        cells.push_back(cell);
        if (cell == to)
            return cells;
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            cell.rx() += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            cell.ry() += stepY;
        }
    }
}

}  // namespace arvenna

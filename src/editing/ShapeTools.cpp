/*
 * Turns two cells or a set of brush centres into the cells a shape tool paints, and into regions
 * for outlines. LineCells and RectangleCells give the centres, and StampBrush spreads the brush
 * over them cell by cell for the edit. RunsOf and StampedRegion build the same coverage from
 * rectangles, so previews need not list every cell.
 */
#include "ShapeTools.h"

#include "Brush.h"
#include "CellLine.h"

#include <QRect>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace arvenna {

namespace {

bool ComesFirst(QPoint a, QPoint b)
{
    // Row-major order: the lower y comes first, and on the same row the lower x.
    return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
}

}  // namespace

std::vector<QPoint> LineCells(QPoint from, QPoint to)
{
    // Starting from the row-first end means (5,2)→(1,0) and (1,0)→(5,2) trace the same cells.
    return ComesFirst(to, from) ? CellLine(to, from) : CellLine(from, to);
}

QRect CornersRect(QPoint a, QPoint b)
{
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

std::vector<QPoint> RectangleCells(QPoint from, QPoint to)
{
    const QRect rect = CornersRect(from, to);
    std::vector<QPoint> cells;
    // A QRect built from two corners includes both. Corners (1,1) and (3,2) give width 3, height 2
    // and six cells.
    cells.reserve(static_cast<std::size_t>(rect.width()) * rect.height());
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x)
            cells.emplace_back(x, y);
    }
    return cells;
}

std::vector<QPoint> StampBrush(const std::vector<QPoint>& centres, BrushShape brushShape, int brushSize, QSize mapSize)
{
    std::vector<QPoint> cells;
    if (centres.empty() || mapSize.isEmpty())
        return cells;
    const std::vector<QPoint> offsets = BrushCoverage(brushShape, brushSize);
    // One mark a cell of the part of the map the stamps can reach.
    QRect reach;
    for (const QPoint& centre : centres)
        reach |= QRect(centre, QSize(1, 1));
    const int margin = BrushReach(brushShape, brushSize);
    // Marks are needed only for the centres' bounding box, widened by the brush's reach and cut to
    // the map. The seen array stays small for a short stroke on a large map.
    reach = reach.adjusted(-margin, -margin, margin, margin) & QRect(QPoint(0, 0), mapSize);
    if (reach.isEmpty())
        return cells;
    std::vector<std::uint8_t> seen(static_cast<std::size_t>(reach.width()) * reach.height(), 0);
    for (const QPoint& centre : centres) {
        for (const QPoint& offset : offsets) {
            const QPoint cell = centre + offset;
            if (!reach.contains(cell))
                continue;
            std::uint8_t& mark =
                seen[static_cast<std::size_t>(cell.y() - reach.top()) * reach.width() + (cell.x() - reach.left())];
            if (!mark) {
                mark = 1;
                cells.push_back(cell);
            }
        }
    }
    return cells;
}

QRegion RunsOf(const std::vector<QPoint>& cells)
{
    // A line steps at most one cell at a time: neighbours along a row join.
    QRegion runs;
    for (std::size_t i = 0; i < cells.size();) {
        std::size_t end = i + 1;
        // A run goes on while the row stays the same and x moves by exactly one in either
        // direction.
        while (end < cells.size() && cells[end].y() == cells[i].y()
               && std::abs(cells[end].x() - cells[end - 1].x()) == 1)
            ++end;
        // CornersRect orders the ends, so a run that steps leftwards still gives a proper
        // rectangle.
        runs += CornersRect(cells[i], cells[end - 1]);
        i = end;
    }
    return runs;
}

QRegion StampedRegion(const QRegion& centres, BrushShape brushShape, int brushSize, QSize mapSize)
{
    // Each row of the brush drawn out along every rectangle of the centres.
    QRegion stamped;
    for (const BrushRow& row : BrushRows(brushShape, brushSize)) {
        for (const QRect& r : centres)
            stamped += QRect(QPoint(r.left() + row.left, r.top() + row.dy),
                             QPoint(r.right() + row.right, r.bottom() + row.dy));
    }
    return stamped & QRect(QPoint(0, 0), mapSize);
}

}  // namespace arvenna

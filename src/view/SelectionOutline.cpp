/*
 * Builds the selection's outline as separate line segments for only the selected cells that a
 * repainted area shows, then paints them twice, a solid dark pass under a dashed light one.
 * SelectionEdges places each segment for the lineWidth it is given, so DrawSelectionOutline keeps
 * the segments just inside their cells when it draws with that same width.
 */
#include "SelectionOutline.h"

#include "CellGeometry.h"

#include <QPainter>
#include <QPen>

namespace arvenna {

std::vector<QLine> SelectionEdges(const CellSelection& selection, const QRect& area, double tileSize, int lineWidth)
{
    // A line of width two covers its own pixel and the one before; with flat
    // ends a line stops short of its last point, so each runs to the next cell's edge.
    const int inset = lineWidth / 2;
    std::vector<QLine> edges;
    if (selection.empty())
        return edges;
    const QSize map = selection.mapSize();
    // An empty intersection gives a rectangle whose bottom lies above its top, so neither loop
    // runs.
    const QRect cells = CellsMeeting(area, tileSize, map.width(), map.height()) & selection.bounds();
    for (int y = cells.top(); y <= cells.bottom(); ++y) {
        const int top = CellEdge(y, tileSize);
        // bottom is the cell's last pixel row: at tileSize 32, row y 2 spans top 64 to bottom 95.
        const int bottom = CellEdge(y + 1, tileSize) - 1;
        for (int x = cells.left(); x <= cells.right(); ++x) {
            if (!selection.contains(x, y))
                continue;
            const int left = CellEdge(x, tileSize);
            const int right = CellEdge(x + 1, tileSize) - 1;
            if (!selection.contains(x, y - 1))
                edges.emplace_back(left, top + inset, right + 1, top + inset);
            if (!selection.contains(x, y + 1))
                edges.emplace_back(left, bottom, right + 1, bottom);
            if (!selection.contains(x - 1, y))
                edges.emplace_back(left + inset, top, left + inset, bottom + 1);
            if (!selection.contains(x + 1, y))
                edges.emplace_back(right, top, right, bottom + 1);
        }
    }
    return edges;
}

void DrawSelectionOutline(QPainter& painter, const std::vector<QLine>& edges, int width)
{
    if (edges.empty())
        return;
    // save and restore keep this pen, brush and hint from reaching later painting.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLines(edges.data(), static_cast<int>(edges.size()));
    QPen dashes(Qt::white, width, Qt::CustomDashLine, Qt::FlatCap);
    // Qt counts dash lengths in pen widths, so at width 2 this shows 4 white pixels and then 4
    // black ones.
    dashes.setDashPattern({2, 2});
    painter.setPen(dashes);
    painter.drawLines(edges.data(), static_cast<int>(edges.size()));
    painter.restore();
}

}  // namespace arvenna

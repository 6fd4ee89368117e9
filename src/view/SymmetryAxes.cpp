#include "SymmetryAxes.h"

#include "CellGeometry.h"

namespace arvenna {

namespace {

// The middle of `count` cells: an edge between two of them, or the middle of
// the middle one.
int Middle(int count, double tileSize)
{
    return (CellEdge(count / 2, tileSize) + CellEdge((count + 1) / 2, tileSize)) / 2;
}

}  // namespace

SymmetryAxes AxesOf(Symmetry symmetry, QSize mapCells, double tileSize)
{
    SymmetryAxes axes;
    if (mapCells.isEmpty())
        return axes;
    axes.centre = QPoint(Middle(mapCells.width(), tileSize), Middle(mapCells.height(), tileSize));
    switch (symmetry) {
    case Symmetry::Off:
        break;
    case Symmetry::MirrorLeftRight:
        axes.column = axes.centre.x();
        break;
    case Symmetry::MirrorTopBottom:
        axes.row = axes.centre.y();
        break;
    case Symmetry::MirrorBoth:
        axes.column = axes.centre.x();
        axes.row = axes.centre.y();
        break;
    case Symmetry::Rotate180:
    case Symmetry::Rotate90:
        axes.column = axes.centre.x();
        axes.row = axes.centre.y();
        axes.turn = true;
        break;
    }
    return axes;
}

}  // namespace arvenna

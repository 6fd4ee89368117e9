/*
 * Turns a symmetry into the moves that make its copies, and carries cells and rectangles of a map
 * by those moves. MovesOf hands out a fixed table per symmetry, Stay first. SymmetricCells runs a
 * cell through every move of that table with MoveCell. SymmetricRegion runs each rectangle of a
 * region through MoveRect, which moves two corners with MoveCell. Every move reflects about the
 * width and height passed in, so callers must give the map's current size.
 */
#include "CellSymmetry.h"

#include <algorithm>
#include <array>

namespace arvenna {

namespace {

constexpr std::array<CellMove, 1> OffMoves = {CellMove::Stay};
constexpr std::array<CellMove, 2> LeftRightMoves = {CellMove::Stay, CellMove::MirrorLeftRight};
constexpr std::array<CellMove, 2> TopBottomMoves = {CellMove::Stay, CellMove::MirrorTopBottom};
constexpr std::array<CellMove, 4> BothMoves = {CellMove::Stay, CellMove::MirrorLeftRight, CellMove::MirrorTopBottom,
                                               CellMove::HalfTurn};
constexpr std::array<CellMove, 2> HalfTurnMoves = {CellMove::Stay, CellMove::HalfTurn};
// Clockwise round the map, so that copies follow one another round it.
constexpr std::array<CellMove, 4> QuarterTurnMoves = {CellMove::Stay, CellMove::QuarterTurn, CellMove::HalfTurn,
                                                      CellMove::ThreeQuarterTurn};

}  // namespace

std::span<const CellMove> MovesOf(Symmetry symmetry)
{
    switch (symmetry) {
    case Symmetry::Off:
        return OffMoves;
    case Symmetry::MirrorLeftRight:
        return LeftRightMoves;
    case Symmetry::MirrorTopBottom:
        return TopBottomMoves;
    case Symmetry::MirrorBoth:
        return BothMoves;
    case Symmetry::Rotate180:
        return HalfTurnMoves;
    case Symmetry::Rotate90:
        return QuarterTurnMoves;
    }
    // A value outside the named symmetries falls back to Off: the cell alone.
    return OffMoves;
}

bool SymmetryFits(Symmetry symmetry, QSize mapSize)
{
    // Only the quarter turn needs a square: a 10 x 8 map fits Rotate180 but not Rotate90.
    return symmetry != Symmetry::Rotate90 || mapSize.width() == mapSize.height();
}

QPoint MoveCell(CellMove move, QPoint cell, QSize mapSize)
{
    // The mirrored coordinates: on a width of 10, x 2 goes to 7; on a width of 9, x 4 stays 4, so
    // a middle cell maps onto itself.
    const int farX = mapSize.width() - 1 - cell.x();
    const int farY = mapSize.height() - 1 - cell.y();
    switch (move) {
    case CellMove::Stay:
        return cell;
    case CellMove::MirrorLeftRight:
        return {farX, cell.y()};
    case CellMove::MirrorTopBottom:
        return {cell.x(), farY};
    case CellMove::HalfTurn:
        return {farX, farY};
    // On a 4 x 4 map, (1, 0) goes to (3, 1) here and to (0, 2) by the three-quarter turn.
    case CellMove::QuarterTurn:
        return {farY, cell.x()};
    case CellMove::ThreeQuarterTurn:
        return {cell.y(), farX};
    }
    return cell;
}

std::vector<QPoint> SymmetricCells(QPoint cell, Symmetry symmetry, QSize mapSize)
{
    std::vector<QPoint> cells;
    for (const CellMove move : MovesOf(symmetry)) {
        const QPoint copy = MoveCell(move, cell, mapSize);
        // At most four copies, so a linear search drops repeats: on a width of 9, (4, y) mirrored
        // left-right gives one cell, not two.
        if (std::find(cells.begin(), cells.end(), copy) == cells.end())
            cells.push_back(copy);
    }
    return cells;
}

QRect MoveRect(CellMove move, const QRect& cells, QSize mapSize)
{
    // An empty rectangle has no corner cells to move, so it comes back as it is.
    if (cells.isEmpty())
        return cells;
    const QPoint a = MoveCell(move, cells.topLeft(), mapSize);
    const QPoint b = MoveCell(move, cells.bottomRight(), mapSize);
    // A mirror or turn can swap which corner is top-left, so the result is rebuilt from the
    // extremes: x 1..3 on a width of 10 mirrors to 8..6, giving 6..8.
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

QRegion SymmetricRegion(const QRegion& cells, Symmetry symmetry, QSize mapSize)
{
    QRegion copies = cells;
    // Stay is skipped because the region already starts as the cells themselves; overlapping
    // copies merge in the union.
    for (const CellMove move : MovesOf(symmetry).subspan(1)) {
        for (const QRect& r : cells)
            copies += MoveRect(move, r, mapSize);
    }
    return copies;
}

}  // namespace arvenna

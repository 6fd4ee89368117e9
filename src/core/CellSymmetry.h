#pragma once

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>

#include <cstdint>
#include <span>
#include <vector>

namespace arvenna {

// How a map repeats itself, so that two or four tribes start alike: mirrored
// about its vertical middle line, its horizontal one or both, or turned half
// or a quarter round about its middle (a quarter turn needs a square map).
enum class Symmetry : std::uint8_t { Off, MirrorLeftRight, MirrorTopBottom, MirrorBoth, Rotate180, Rotate90 };

// One way of carrying a cell to its place in a copy of the map.
enum class CellMove : std::uint8_t { Stay, MirrorLeftRight, MirrorTopBottom, HalfTurn, QuarterTurn, ThreeQuarterTurn };

// The moves that make a symmetry's copies, Stay (the cell itself) first; the
// copies of a cell are its images under them, in this order.
std::span<const CellMove> MovesOf(Symmetry symmetry);

// Whether a map of `mapSize` cells can have the symmetry.
bool SymmetryFits(Symmetry symmetry, QSize mapSize);

// Cell `cell` of a map of `mapSize` cells carried by `move`. A quarter turn
// goes clockwise: (x, y) goes to (side - 1 - y, x).
QPoint MoveCell(CellMove move, QPoint cell, QSize mapSize);

// The cell and its copies under the symmetry, each once, in the order of
// MovesOf: a cell on a middle line (or the middle cell of a turn) is its own copy.
std::vector<QPoint> SymmetricCells(QPoint cell, Symmetry symmetry, QSize mapSize);

// A rectangle of cells carried by `move`: again a rectangle.
QRect MoveRect(CellMove move, const QRect& cells, QSize mapSize);

// Cells (in cell units) and their copies under the symmetry.
QRegion SymmetricRegion(const QRegion& cells, Symmetry symmetry, QSize mapSize);

}  // namespace arvenna

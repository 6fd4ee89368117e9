/*
 * Checks where each symmetry mode copies a cell: mirrors across the middle column or row and half
 * and quarter turns about the centre, on even and odd sizes. It then checks that quarter turns fit
 * only square maps, and that every move keeps cells on the map and carries a rectangle onto
 * exactly its moved cells.
 */
#include "core/CellSymmetry.h"

#include <gtest/gtest.h>

#include <vector>

namespace arvenna {
namespace {

using Cells = std::vector<QPoint>;

// One row of the table: the mode and map size, the cell, and the cells SymmetricCells should give
// back, with a name for the failure message.
struct SymmetryCase {
    const char* name;
    Symmetry symmetry;
    QSize map;
    QPoint cell;
    Cells expected;  // the cell and its copies, in the order of the moves
};

TEST(SymmetricCells, EachModeCarriesACellToItsCopies)
{
    const QSize even(16, 12);
    const QSize odd(15, 11);
    // Mirrors send x to width - 1 - x and y to height - 1 - y, so on 16 x 12 the cell (3, 2) pairs
    // with (12, 2) and (3, 9); a clockwise quarter turn on 12 x 12 sends (x, y) to (11 - y, x), so
    // (3, 1) goes to (10, 3), then (8, 10), then (1, 8).
    const std::vector<SymmetryCase> cases = {
        {"off", Symmetry::Off, even, {3, 2}, {{3, 2}}},
        {"left-right", Symmetry::MirrorLeftRight, even, {3, 2}, {{3, 2}, {12, 2}}},
        {"left-right, beside the middle line", Symmetry::MirrorLeftRight, even, {7, 5}, {{7, 5}, {8, 5}}},
        {"left-right, odd width: the middle column is its own copy", Symmetry::MirrorLeftRight, odd, {7, 4}, {{7, 4}}},
        {"left-right, odd width", Symmetry::MirrorLeftRight, odd, {0, 4}, {{0, 4}, {14, 4}}},
        {"top-bottom", Symmetry::MirrorTopBottom, even, {3, 2}, {{3, 2}, {3, 9}}},
        {"top-bottom, odd height: the middle row", Symmetry::MirrorTopBottom, odd, {2, 5}, {{2, 5}}},
        {"both", Symmetry::MirrorBoth, even, {3, 2}, {{3, 2}, {12, 2}, {3, 9}, {12, 9}}},
        {"both, corner", Symmetry::MirrorBoth, even, {0, 0}, {{0, 0}, {15, 0}, {0, 11}, {15, 11}}},
        {"both, odd: on the middle column", Symmetry::MirrorBoth, odd, {7, 1}, {{7, 1}, {7, 9}}},
        {"both, odd: the middle cell", Symmetry::MirrorBoth, odd, {7, 5}, {{7, 5}}},
        {"half turn", Symmetry::Rotate180, even, {3, 2}, {{3, 2}, {12, 9}}},
        {"half turn, odd: the middle cell", Symmetry::Rotate180, odd, {7, 5}, {{7, 5}}},
        {"half turn, odd: on the middle row", Symmetry::Rotate180, odd, {2, 5}, {{2, 5}, {12, 5}}},
        {"quarter turns, clockwise", Symmetry::Rotate90, QSize(12, 12), {3, 1}, {{3, 1}, {10, 3}, {8, 10}, {1, 8}}},
        {"quarter turns, odd side: the middle cell", Symmetry::Rotate90, QSize(11, 11), {5, 5}, {{5, 5}}},
        {"quarter turns, odd side: the middle row",
         Symmetry::Rotate90,
         QSize(11, 11),
         {0, 5},
         {{0, 5}, {5, 0}, {10, 5}, {5, 10}}},
    };
    // A copy that falls on a cell already listed is not repeated: on the odd map's middle column
    // the left-right copy of (7, 1) is itself, leaving two cells instead of four.
    for (const SymmetryCase& c : cases)
        EXPECT_EQ(SymmetricCells(c.cell, c.symmetry, c.map), c.expected) << c.name;
}

TEST(SymmetricCells, QuarterTurnsNeedASquareMap)
{
    EXPECT_FALSE(SymmetryFits(Symmetry::Rotate90, QSize(16, 12)));
    EXPECT_TRUE(SymmetryFits(Symmetry::Rotate90, QSize(12, 12)));
    for (const Symmetry s : {Symmetry::Off, Symmetry::MirrorLeftRight, Symmetry::MirrorTopBottom, Symmetry::MirrorBoth,
                             Symmetry::Rotate180})
        EXPECT_TRUE(SymmetryFits(s, QSize(16, 12)));
}

TEST(SymmetricCells, CopiesStayOnTheMapAndRectanglesMoveWithTheirCells)
{
    for (const QSize map : {QSize(16, 12), QSize(15, 11), QSize(12, 12), QSize(13, 13)}) {
        for (const Symmetry s : {Symmetry::MirrorLeftRight, Symmetry::MirrorTopBottom, Symmetry::MirrorBoth,
                                 Symmetry::Rotate180, Symmetry::Rotate90}) {
            if (!SymmetryFits(s, map))
                continue;
            // An inclusive rectangle of 4 x 2 cells, small enough to sit on every map in the loop.
            const QRect rect(QPoint(1, 2), QPoint(4, 3));
            for (const CellMove move : MovesOf(s)) {
                QRegion cells;
                for (int y = rect.top(); y <= rect.bottom(); ++y) {
                    for (int x = rect.left(); x <= rect.right(); ++x) {
                        const QPoint copy = MoveCell(move, {x, y}, map);
                        ASSERT_TRUE(QRect(QPoint(0, 0), map).contains(copy));
                        cells += QRect(copy, QSize(1, 1));
                    }
                }
                EXPECT_EQ(cells, QRegion(MoveRect(move, rect, map)));
            }
        }
    }
}

}  // namespace
}  // namespace arvenna

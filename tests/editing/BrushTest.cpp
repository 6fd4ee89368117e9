/*
 * Checks the brush geometry functions and the tool-setting helpers. Round brushes are compared row
 * by row against a table of widths, and square brushes by cell count, corners and scan order. A
 * `ToolSettings` is then stepped through the helpers to check size clamping, the names they report
 * and how a cross choice turns back into a square.
 */
#include "editing/Brush.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace arvenna {
namespace {

// Each row covers `left` to `right` inclusive, so a row from -2 to 2 is 5 cells wide.
std::vector<int> RowWidths(const std::vector<BrushRow>& rows)
{
    std::vector<int> widths;
    for (const BrushRow& row : rows)
        widths.push_back(row.right - row.left + 1);
    return widths;
}

// The round brush of each size, row widths from the top row to the middle;
// the rows below mirror them.
TEST(RoundBrush, EachSizeIsTheDiscOfTheTable)
{
    // Indexed by `size - 1`, one entry per size from 1 to 15. Each entry holds `(size + 1) / 2`
    // rows, e.g. two for size 3 or 4.
    const std::vector<std::vector<int>> upperHalves = {
        {1},
        {2},
        {3, 3},
        {2, 4},
        {3, 5, 5},
        {4, 6, 6},
        {3, 5, 7, 7},
        {4, 6, 8, 8},
        {5, 7, 9, 9, 9},
        {4, 8, 8, 10, 10},
        {5, 7, 9, 11, 11, 11},
        {4, 8, 10, 10, 12, 12},
        {5, 9, 11, 11, 13, 13, 13},
        {6, 8, 10, 12, 14, 14, 14},
        {5, 9, 11, 13, 13, 15, 15, 15},
    };
    for (int size = SmallestBrushSize; size <= LargestBrushSize; ++size) {
        SCOPED_TRACE(::testing::Message() << "round " << size);
        const std::vector<BrushRow> rows = BrushRows(BrushShape::Round, size);
        const std::vector<int>& upper = upperHalves[size - 1];
        std::vector<int> expected = upper;
        // For an odd size the last upper row is the middle one and must not appear twice, so the
        // mirror skips it. Size 3 gives {3,3} then {3}. An even size mirrors every row, so size 4
        // gives {2,4} then {4,2}.
        expected.insert(expected.end(), upper.rbegin() + (size % 2), upper.rend());
        EXPECT_EQ(RowWidths(rows), expected);
        // Centred on the cursor cell, or for an even size on its top-left
        // corner: the cursor cell is the lower right of the middle four.
        const int shift = size % 2 == 0 ? 1 : 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Rows run from `dy = -size/2` down, so size 4 has rows -2 to 1 and size 3 has rows -1
            // to 1.
            EXPECT_EQ(rows[i].dy, int(i) - size / 2);
            // A width-4 row spans -2..1 and sums to -1. An odd row such as -1..1 sums to 0.
            EXPECT_EQ(rows[i].left + rows[i].right, -shift) << "row " << rows[i].dy;
        }
        EXPECT_EQ(BrushReach(BrushShape::Round, size), size / 2);
    }
}

TEST(SquareBrush, EachSizeIsItsSquareAndTheMenuSizesKeepTheirReach)
{
    for (int size = SmallestBrushSize; size <= LargestBrushSize; ++size) {
        const std::vector<QPoint> cells = BrushCoverage(BrushShape::Square, size);
        // An even square has one more cell above and to the left of the cursor. For size 4 the
        // cells run from (-2,-2) to (1,1).
        ASSERT_EQ(int(cells.size()), size * size) << size;
        EXPECT_EQ(cells.front(), QPoint(-(size / 2), -(size / 2))) << size;
        EXPECT_EQ(cells.back(), QPoint((size - 1) / 2, (size - 1) / 2)) << size;
    }
    // 1x1, 3x3 and 5x5 reach 0, 1 and 2 cells from the cursor cell, row by row.
    for (int index = 0; index < BrushSizeCount; ++index) {
        std::vector<QPoint> expected;
        for (int dy = -index; dy <= index; ++dy) {
            for (int dx = -index; dx <= index; ++dx)
                expected.emplace_back(dx, dy);
        }
        EXPECT_EQ(BrushCoverage(BrushShape::Square, MenuBrushSize(index)), expected);
    }
    // The cross ignores the size passed in: size 15 still yields the five cells of a plus.
    EXPECT_EQ(BrushCoverage(BrushShape::Cross, 15), (std::vector<QPoint>{{0, -1}, {-1, 0}, {0, 0}, {1, 0}, {0, 1}}));
}

TEST(BrushChoices, SizesStepWithinOneToFifteenAndTheCrossGivesWayToTheSquare)
{
    ToolSettings tools;
    ChooseBrushShape(tools, BrushShape::Round);
    // Stepping below 1 clamps to 1, and stepping past 15 clamps to 15.
    StepBrushSize(tools, -1);
    EXPECT_EQ(tools.brushSize, 1) << "no smaller than 1";
    SetBrushSize(tools, 14);
    StepBrushSize(tools, 1);
    StepBrushSize(tools, 1);
    EXPECT_EQ(tools.brushSize, 15) << "no larger than 15";
    EXPECT_EQ(tools.brushShape, BrushShape::Round) << "the size keeps the shape";
    EXPECT_EQ(BrushName(tools), "Round 15");

    ChooseCrossBrush(tools);
    EXPECT_EQ(BrushName(tools), "Cross");
    // The cross keeps the size 15 set before it, so stepping down leaves the cross and lands on a
    // 14x14 square.
    StepBrushSize(tools, -1);
    EXPECT_EQ(tools.brushShape, BrushShape::Square);
    EXPECT_EQ(tools.brushSize, 14);
    EXPECT_EQ(BrushName(tools), "Square 14x14");

    // The menu takes an index, not a side: index 1 gives the 3x3 square.
    ChooseBrushSize(tools, 1);
    EXPECT_EQ(tools.brushShape, BrushShape::Square);
    EXPECT_EQ(tools.brushSize, 3);
}

}  // namespace
}  // namespace arvenna

/*
 * Checks the cell selection, a bit set sized to the map: combining rectangles with tight bounds,
 * inverting without spilling past the last column, runs and regions, reshaping, and the document's
 * own selection through crop, undo and a new map.
 */
#include "core/CellSelection.h"
#include "core/MapDocument.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace arvenna {
namespace {

// The selection drawn row by row: '#' selected, '.' not.
std::vector<std::string> Rows(const CellSelection& selection)
{
    std::vector<std::string> rows;
    for (int y = 0; y < selection.mapSize().height(); ++y) {
        std::string row;
        for (int x = 0; x < selection.mapSize().width(); ++x)
            row += selection.contains(x, y) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

TEST(CellSelection, CombiningRectanglesAddsTakesAwayAndKeepsTheBoundsTight)
{
    CellSelection selection(QSize(5, 3));
    EXPECT_TRUE(selection.empty());
    // A QRect built from two corners includes both, so this selects columns 1 to 3 of all three
    // rows; subtracting columns 2 to 3 leaves column 1.
    selection.combine(QRect(QPoint(1, 0), QPoint(3, 2)), SelectionCombine::Replace);
    selection.combine(QRect(QPoint(2, 0), QPoint(3, 2)), SelectionCombine::Subtract);
    EXPECT_EQ(Rows(selection), (std::vector<std::string>{".#...", ".#...", ".#..."}));
    EXPECT_EQ(selection.bounds(), QRect(1, 0, 1, 3));
    // A rectangle partly off the map selects its part on the map.
    selection.combine(QRect(QPoint(4, 2), QPoint(9, 9)), SelectionCombine::Add);
    // Only (4, 2) of the added rectangle lies on the 5 x 3 map, so the count goes from 3 to 4 and
    // the bounds stretch to that corner.
    EXPECT_EQ(selection.bounds(), QRect(QPoint(1, 0), QPoint(4, 2)));
    EXPECT_EQ(selection.count(), 4);
    // Taking away the last cells leaves nothing, and no bits held.
    selection.combine(QRect(0, 0, 5, 3), SelectionCombine::Subtract);
    EXPECT_TRUE(selection.empty());
    // Comparing with a fresh selection of the same size checks that an emptied selection equals
    // one that was never filled.
    EXPECT_EQ(selection, CellSelection(QSize(5, 3)));
}

TEST(CellSelection, InvertingTwiceGivesBackTheCellsAndNeverSelectsBeyondTheLastColumn)
{
    // 70 columns: the row's second word has bits beyond the map.
    CellSelection selection(QSize(70, 2));
    selection.combine(QRect(65, 1, 2, 1), SelectionCombine::Replace);
    const CellSelection before = selection;
    selection.invert();
    // 138 of the 140 cells: any bit the inversion set past column 69 would raise this count or
    // widen the bounds.
    EXPECT_EQ(selection.count(), 140 - 2);
    EXPECT_EQ(selection.bounds(), QRect(0, 0, 70, 2));
    EXPECT_FALSE(selection.contains(65, 1));
    selection.invert();
    EXPECT_EQ(selection, before);
    // Inverting nothing selects the whole map.
    CellSelection none(QSize(3, 3));
    none.invert();
    EXPECT_EQ(none.count(), 9);
}

TEST(CellSelection, RunsAndRegionListTheSameCells)
{
    // 130 columns spread each row over several words, so the first run crosses word ends and the
    // last one stops at the map's edge.
    CellSelection selection(QSize(130, 3));
    selection.combine(QRect(0, 0, 130, 1), SelectionCombine::Add);
    selection.combine(QRect(60, 2, 10, 1), SelectionCombine::Add);
    selection.combine(QRect(127, 2, 3, 1), SelectionCombine::Add);
    std::vector<QRect> runs;
    selection.forEachRun([&runs](int y, int left, int end) { runs.emplace_back(left, y, end - left, 1); });
    // Each run's end is one past its last cell; rows come in order, and the empty row 1 gives no
    // run.
    EXPECT_EQ(runs, (std::vector<QRect>{{0, 0, 130, 1}, {60, 2, 10, 1}, {127, 2, 3, 1}}));
    QRegion expected;
    for (const QRect& run : runs)
        expected += run;
    EXPECT_EQ(selection.region(), expected);
}

TEST(CellSelection, ReshapingMovesTheCellsAndDropsThoseOffTheMap)
{
    CellSelection selection(QSize(4, 4));
    selection.combine(QRect(0, 0, 2, 2), SelectionCombine::Add);
    selection.combine(QRect(3, 3, 1, 1), SelectionCombine::Add);
    // An offset of (-1, -1) moves (1, 1) to (0, 0) and (3, 3) to (2, 2) on the 3 x 3 map, and
    // drops the other three cells of the square.
    const CellSelection moved = selection.reshaped(QSize(3, 3), QPoint(-1, -1));
    EXPECT_EQ(Rows(moved), (std::vector<std::string>{"#..", "...", "..#"}));
    EXPECT_EQ(moved.bounds(), QRect(0, 0, 3, 3));
}

constexpr Tile Plains{.terrain = 2, .kind = OpenLand};

TEST(DocumentSelection, FollowsACropAndItsUndoAndANewMapStartsWithNone)
{
    MapDocument document;
    document.replaceMap(MapGrid(6, 6, Plains), {}, {}, false, false);
    QSignalSpy announced(&document.events(), &DocumentEvents::selectionChanged);
    CellSelection selection(document.size());
    selection.combine(QRect(2, 3, 2, 2), SelectionCombine::Replace);
    document.setSelection(selection);
    ASSERT_EQ(announced.size(), 1);
    EXPECT_EQ(announced.takeFirst().at(0).toRect(), QRect(2, 3, 2, 2));
    // The same selection again announces nothing.
    document.setSelection(selection);
    EXPECT_TRUE(announced.isEmpty());

    document.beginEdit(EditKind::Crop);
    // The crop keeps the 2 x 2 cells starting at (2, 3), so the shift (-2, -3) carries the
    // selected square to the top left with all four cells.
    ASSERT_TRUE(document.reshapeMap(EditKind::Crop, {QSize(2, 2), QPoint(-2, -3)}));
    EXPECT_EQ(document.selection().bounds(), QRect(0, 0, 2, 2));
    EXPECT_EQ(document.selection().count(), 4);
    document.undo();
    EXPECT_EQ(document.selection(), selection);

    // A selection made for another size is cut to the map.
    CellSelection larger(QSize(10, 10));
    larger.selectAll();
    document.setSelection(larger);
    EXPECT_EQ(document.selection().bounds(), QRect(0, 0, 6, 6));

    // A new map brings an empty selection sized to it, not the old one cut down.
    document.replaceMap(MapGrid(3, 3, Plains), {}, {}, false, false);
    EXPECT_TRUE(document.selection().empty());
    EXPECT_EQ(document.selection().mapSize(), QSize(3, 3));
}

}  // namespace
}  // namespace arvenna

/*
 * Checks how scrolling brings a map cell, or the cursor's cell, into a view. A scroll value
 * changes only when the cell lies outside the whole cells shown, and then just far enough to put
 * the cell at the near or far edge.
 */
#include "view/ScrollIntoView.h"

#include "view/Viewport.h"

#include <gtest/gtest.h>

namespace arvenna {
namespace {

TEST(ScrollIntoView, MovesJustEnoughToShowTheCell)
{
    struct ShowCase {
        const char* what;
        int cell;
        int value;
        double tileSize;
        int view;  // pixels
        int expected;
    };
    // With 32-pixel cells a 300-pixel view holds 9 whole cells, so cell 19 seen from value 10
    // needs 19 - 9 + 1 = 11. At a third size 200 pixels hold 18 whole cells, so cell 40 needs 40 -
    // 18 + 1 = 23.
    const ShowCase cases[] = {
        {"seen already", 12, 10, 32, 320, 10},
        {"past the far edge", 20, 10, 32, 320, 11},
        {"partly past the far edge", 19, 10, 32, 300, 11},
        {"before the near edge", 4, 10, 32, 320, 4},
        {"at the map's start", 0, 3, 8, 100, 0},
        {"third size, far edge", 40, 0, 32.0 / 3, 200, 23},
        {"a view narrower than a cell", 7, 2, 32, 20, 7},
    };
    for (const ShowCase& c : cases)
        EXPECT_EQ(ScrollToShowCell(c.cell, c.value, c.tileSize, c.view), c.expected) << c.what;
}

TEST(ScrollIntoView, TheCursorAtEachEdge)
{
    struct {
        ViewState view;
    } state;
    SizeMapSurface(state.view, QSize(100, 80));
    ScrollHorizontally(state.view, 10);
    ScrollVertically(state.view, 10);
    const QSize view(320, 256);  // 10 x 8 cells

    // From scroll 10,10 the cursor at 20,12 needs x = 11, and at 15,18 it needs y = 18 - 8 + 1 =
    // 11. The later moves to columns and rows 10 and 9 pull each value back to the cursor's cell.
    const struct {
        QPoint cursor;
        QPoint scroll;
    } moves[] = {{{20, 12}, {11, 10}}, {{15, 18}, {11, 11}}, {{10, 11}, {10, 11}},
                 {{10, 10}, {10, 10}}, {{9, 10}, {9, 10}},   {{9, 9}, {9, 9}}};
    for (const auto& move : moves) {
        state.view.cursor.moveTo(move.cursor, state.view.tileSize);
        ScrollCursorIntoView(state.view, view);
        EXPECT_EQ(QPoint(state.view.hScrollValue, state.view.vScrollValue), move.scroll)
            << move.cursor.x() << "," << move.cursor.y();
    }
    // The surface sits at minus the final scroll values times the 32-pixel cell.
    EXPECT_EQ(state.view.mapSurfacePosition, QPoint(-9 * 32, -9 * 32));
}

}  // namespace
}  // namespace arvenna

/*
 * Checks the view state of the map surface: the surface size and scroll ranges at each zoom level,
 * and the surface position derived from the scroll values. It also checks how zooming and resizing
 * the map carry the scroll values and the cursor, which cells count as visible, and how centring
 * picks the scroll values. Each test calls SizeMapSurface before any zoom or scroll, as OpenMap
 * does.
 */
#include "view/Viewport.h"

#include <gtest/gtest.h>

namespace arvenna {
namespace {

// The view of a map of `width` x `height` cells, as a new map leaves it.
struct ShownMap {
    ViewState view;
    QSize cells;
};

ShownMap OpenMap(int width, int height)
{
    ShownMap state{{}, QSize(width, height)};
    SizeMapSurface(state.view, state.cells);
    return state;
}

TEST(Viewport, HalfSizeSurfaceAndScrolling)
{
    ShownMap state = OpenMap(40, 30);
    ChangeZoomLevel(state.view, state.cells, 2);
    // Level 2 gives 16-pixel cells, so 40 x 16 = 640 and 30 x 16 = 480; the scroll maximum is
    // counted in cells, not pixels.
    EXPECT_EQ(state.view.mapSurfaceSize, QSize(640, 480));
    EXPECT_EQ(state.view.hScrollMaximum, 40);
    EXPECT_EQ(state.view.vScrollMaximum, 30);
    EXPECT_EQ(state.view.scrollSmallChange, 1);
    EXPECT_EQ(state.view.scrollLargeChange, 10);

    ScrollHorizontally(state.view, 3);
    ScrollVertically(state.view, 30);
    // The position is minus scroll times cell size: 3 x 16 = 48 and 30 x 16 = 480, so a value
    // equal to the maximum is accepted.
    EXPECT_EQ(state.view.mapSurfacePosition, QPoint(-48, -480));
}

TEST(Viewport, ThirdSizeSurfaceIsRoundedToWholePixels)
{
    ShownMap state = OpenMap(17, 5);
    ChangeZoomLevel(state.view, state.cells, 3);
    // Level 3 gives cells of 32/3 pixels, and 17 x 32/3 = 181.33 is rounded to 181.
    EXPECT_EQ(state.view.mapSurfaceSize.width(), 181);
    EXPECT_EQ(state.view.hScrollMaximum, 17);
    ScrollHorizontally(state.view, 4);
    // 4 x 32/3 = 42.67 goes to the nearest pixel, 43, not down to 42.
    EXPECT_EQ(state.view.mapSurfacePosition.x(), -43);
}

TEST(Viewport, ChoosingTheCheckedZoomLevelDoesNothing)
{
    ShownMap state = OpenMap(40, 30);
    // Level 1 is already checked on a new map, so the surface keeps its 32-pixel cells.
    ChangeZoomLevel(state.view, state.cells, 1);
    EXPECT_EQ(state.view.tileSize, 32.0);
    EXPECT_EQ(state.view.mapSurfaceSize, QSize(1280, 960));

    ChangeZoomLevel(state.view, state.cells, 4);
    EXPECT_EQ(state.view.checkedZoomLevel, 4);
    EXPECT_EQ(state.view.tileSize, 8.0);
    EXPECT_EQ(state.view.mapSurfaceSize, QSize(320, 240));
}

TEST(Viewport, ZoomKeepsTheViewWhereTheScrollBarsAre)
{
    ShownMap state = OpenMap(40, 30);
    ScrollHorizontally(state.view, 3);
    ScrollVertically(state.view, 2);
    Cursor& cursor = state.view.cursor;
    cursor.endStroke({5, 6}, state.view.tileSize);
    // The frame's rect is in surface pixels: cell 5,6 at 32 pixels starts at 160,192.
    EXPECT_EQ(cursor.frame().rect, QRectF(160, 192, 32, 32));

    ChangeZoomLevel(state.view, state.cells, 3);
    // The scroll values 3,2 are kept and the position is recomputed: 3 x 32/3 = 32, and 2 x 32/3 =
    // 21.33 rounds to 21.
    EXPECT_EQ(state.view.mapSurfacePosition, QPoint(-32, -21));
    // A frame that is not frozen is placed again at the new cell size.
    EXPECT_EQ(cursor.frame().rect, QRectF(5 * 32.0 / 3, 64, 32.0 / 3, 32.0 / 3));

    // A frozen frame is hidden and is placed again when it thaws.
    cursor.followStroke({5, 6});
    ChangeZoomLevel(state.view, state.cells, 1);
    EXPECT_EQ(state.view.mapSurfacePosition, QPoint(-96, -64));
    // The frozen frame keeps its third-size rect while the surface moves to 32-pixel cells.
    EXPECT_EQ(cursor.frame().rect, QRectF(5 * 32.0 / 3, 64, 32.0 / 3, 32.0 / 3));
    EXPECT_TRUE(cursor.frame().frozen());
}

TEST(Viewport, ASmallerMapLowersTheScrollValues)
{
    ShownMap state = OpenMap(40, 30);
    ScrollHorizontally(state.view, 35);
    ScrollVertically(state.view, 10);
    state.cells = QSize(20, 12);
    SizeMapSurface(state.view, state.cells);
    EXPECT_EQ(state.view.hScrollValue, 20);
    EXPECT_EQ(state.view.vScrollValue, 10);
    EXPECT_EQ(state.view.mapSurfacePosition, QPoint(-640, -320));
}

TEST(Viewport, BlinkTogglesTheFrameUnlessItsTagIsExactlyFreeze)
{
    struct Case {
        QString tag;
        bool blinks;
    };
    // Only the exact tag counts as frozen; a change of case or a trailing space makes the frame
    // blink.
    const Case cases[] = {{"FREEZE", false}, {"", true}, {"freeze", true}, {"FREEZE ", true}};
    for (const Case& c : cases) {
        CursorFrame frame;
        frame.tag = c.tag;
        EXPECT_EQ(frame.frozen(), !c.blinks) << c.tag.toStdString();
    }
    // The cursor's own frame: frozen as designed until the cursor first
    // moves, blinking after that, frozen again during a stroke.
    Cursor cursor;
    cursor.blink();
    EXPECT_FALSE(cursor.frame().visible);
    cursor.moveTo({1, 1}, 32);
    EXPECT_TRUE(cursor.frame().visible);
    cursor.blink();
    EXPECT_FALSE(cursor.frame().visible);
    cursor.blink();
    EXPECT_TRUE(cursor.frame().visible);
    cursor.followStroke({2, 1});
    cursor.blink();
    EXPECT_FALSE(cursor.frame().visible);
    // After followStroke the frame is hidden and carries the FREEZE tag, so the blink leaves it
    // hidden.
    EXPECT_EQ(cursor.frame().tag, "FREEZE");
}

TEST(Viewport, ANewSmallerMapTakesTheCursorAndTheSurface)
{
    ShownMap state = OpenMap(40, 30);
    state.view.cursor.moveTo({39, 12}, state.view.tileSize);
    // Column 39 lies beyond a 20-wide map, so the cursor moves to the last column, 19. Row 12 fits
    // within 16 rows and stays.
    FitViewToMap(state.view, QSize(20, 16));
    EXPECT_EQ(state.view.cursor.cell(), QPoint(19, 12));
    EXPECT_EQ(state.view.cursor.frame().rect.topLeft(), QPointF(19 * 32, 12 * 32)) << "the frame goes with it";
    // The surface follows the new map: 20 x 32 = 640 and 16 x 32 = 512.
    EXPECT_EQ(state.view.mapSurfaceSize, QSize(640, 512));
    FitViewToMap(state.view, QSize(50, 50));
    EXPECT_EQ(state.view.cursor.cell(), QPoint(19, 12)) << "a larger map leaves the cursor where it is";
}

TEST(Viewport, VisibleCellsCountPartCellsAndCentringStaysInRange)
{
    // Cells of 8 pixels: 300 x 204 pixels show 37.5 x 25.5 cells.
    ShownMap state = OpenMap(200, 150);
    ChangeZoomLevel(state.view, state.cells, 4);
    const QSize view(300, 204);
    // A part cell counts as visible, so 37.5 and 25.5 cells round up to 38 and 26.
    EXPECT_EQ(VisibleCells(state.view, state.cells, view), QRect(0, 0, 38, 26));
    ScrollHorizontally(state.view, 180);
    ScrollVertically(state.view, 140);
    // From 180,140 only 20 columns and 10 rows of the map remain, fewer than the 38 x 26 the view
    // could show.
    EXPECT_EQ(VisibleCells(state.view, state.cells, view), QRect(180, 140, 20, 10)) << "cut at the map's end";

    struct Centring {
        QPoint cell;
        QPoint scroll;
    };
    // The expected values equal the cell less 19 and 13, half of the 38 x 26 visible cells: 100 -
    // 19 = 81, 75 - 13 = 62, 199 - 19 = 180 and 149 - 13 = 136. Near the map's start the result is
    // held at 0 instead of going negative.
    const Centring cases[] = {{{100, 75}, {81, 62}}, {{3, 2}, {0, 0}}, {{199, 149}, {180, 136}}};
    for (const Centring& c : cases) {
        // Each case starts from scroll 0,0, so its result does not depend on the case before it.
        ScrollHorizontally(state.view, 0);
        ScrollVertically(state.view, 0);
        CentreViewOn(state.view, state.cells, c.cell, view);
        EXPECT_EQ(QPoint(state.view.hScrollValue, state.view.vScrollValue), c.scroll)
            << c.cell.x() << "," << c.cell.y();
    }

    // An empty map size gives an empty rect.
    EXPECT_TRUE(VisibleCells(state.view, QSize(), view).isEmpty()) << "no map, no cells";
}

}  // namespace
}  // namespace arvenna

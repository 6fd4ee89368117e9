#include "view/Viewport.h"

#include <gtest/gtest.h>

namespace arvenna {
namespace {

EditorState OpenMap(int width, int height)
{
    EditorState state;
    state.document.replaceMap(MapGrid(width, height, OceanTile), {}, {}, false, false);
    state.mapOpen = true;
    SizeMapSurface(state);
    return state;
}

TEST(Viewport, HalfSizeSurfaceAndScrolling)
{
    EditorState state = OpenMap(40, 30);
    ChangeZoomLevel(state, 2);
    EXPECT_EQ(state.controls.mapSurfaceSize, QSize(640, 480));
    EXPECT_EQ(state.controls.hScrollMaximum, 40);
    EXPECT_EQ(state.controls.vScrollMaximum, 30);
    EXPECT_EQ(state.controls.scrollSmallChange, 1);
    EXPECT_EQ(state.controls.scrollLargeChange, 10);

    ScrollHorizontally(state, 3);
    ScrollVertically(state, 30);
    EXPECT_EQ(state.controls.mapSurfacePosition, QPoint(-48, -480));
}

TEST(Viewport, ThirdSizeSurfaceIsRoundedToWholePixels)
{
    EditorState state = OpenMap(17, 5);
    ChangeZoomLevel(state, 3);
    EXPECT_EQ(state.controls.mapSurfaceSize.width(), 181);
    EXPECT_EQ(state.controls.hScrollMaximum, 17);
    ScrollHorizontally(state, 4);
    EXPECT_EQ(state.controls.mapSurfacePosition.x(), -43);
}

TEST(Viewport, ChoosingTheCheckedZoomLevelDoesNothing)
{
    EditorState state = OpenMap(40, 30);
    ChangeZoomLevel(state, 1);
    EXPECT_EQ(state.view.tileSize, 32.0);
    EXPECT_TRUE(state.view.redraws.empty());

    ChangeZoomLevel(state, 4);
    EXPECT_EQ(state.controls.checkedZoomLevel, 4);
    EXPECT_EQ(state.view.tileSize, 8.0);
    EXPECT_TRUE(state.view.redraws.wholeMap);
}

TEST(Viewport, ZoomKeepsTheViewWhereTheScrollBarsAre)
{
    EditorState state = OpenMap(40, 30);
    ScrollHorizontally(state, 3);
    ScrollVertically(state, 2);
    state.view.cursorX = 5;
    state.view.cursorY = 6;
    state.view.selected = {.visible = true, .tag = {}, .rect = QRectF(160, 192, 32, 32)};

    ChangeZoomLevel(state, 3);
    EXPECT_EQ(state.controls.mapSurfacePosition, QPoint(-32, -21));
    EXPECT_EQ(state.view.selected.rect, QRectF(5 * 32.0 / 3, 64, 32.0 / 3, 32.0 / 3));

    // A frozen frame is hidden and is placed again when it thaws.
    state.view.selected.tag = CursorFrame::Freeze;
    ChangeZoomLevel(state, 1);
    EXPECT_EQ(state.controls.mapSurfacePosition, QPoint(-96, -64));
    EXPECT_EQ(state.view.selected.rect, QRectF(5 * 32.0 / 3, 64, 32.0 / 3, 32.0 / 3));
}

TEST(Viewport, ASmallerMapLowersTheScrollValues)
{
    EditorState state = OpenMap(40, 30);
    ScrollHorizontally(state, 35);
    ScrollVertically(state, 10);
    state.document.replaceMap(MapGrid(20, 12, OceanTile), {}, {}, false, false);
    SizeMapSurface(state);
    EXPECT_EQ(state.controls.hScrollValue, 20);
    EXPECT_EQ(state.controls.vScrollValue, 10);
    EXPECT_EQ(state.controls.mapSurfacePosition, QPoint(-640, -320));
}

TEST(Viewport, BlinkTogglesTheFrameUnlessItsTagIsExactlyFreeze)
{
    struct Case {
        QString tag;
        bool blinks;
    };
    const Case cases[] = {{"FREEZE", false}, {"", true}, {"freeze", true}, {"FREEZE ", true}};
    for (const Case& c : cases) {
        EditorState state;
        state.view.selected.tag = c.tag;
        state.view.selected.visible = true;
        BlinkCursorFrame(state);
        EXPECT_EQ(state.view.selected.visible, !c.blinks) << c.tag.toStdString();
        BlinkCursorFrame(state);
        EXPECT_TRUE(state.view.selected.visible) << c.tag.toStdString();
    }
}

TEST(Viewport, VisibleCellsCountPartCellsAndCentringStaysInRange)
{
    // Cells of 8 pixels: 300 x 204 pixels show 37.5 x 25.5 cells.
    EditorState state = OpenMap(200, 150);
    ChangeZoomLevel(state, 4);
    const QSize view(300, 204);
    EXPECT_EQ(VisibleCells(state, view), QRect(0, 0, 38, 26));
    ScrollHorizontally(state, 180);
    ScrollVertically(state, 140);
    EXPECT_EQ(VisibleCells(state, view), QRect(180, 140, 20, 10)) << "cut at the map's end";

    struct Centring {
        QPoint cell;
        QPoint scroll;
    };
    const Centring cases[] = {{{100, 75}, {81, 62}}, {{3, 2}, {0, 0}}, {{199, 149}, {180, 136}}};
    for (const Centring& c : cases) {
        ScrollHorizontally(state, 0);
        ScrollVertically(state, 0);
        CentreViewOn(state, c.cell, view);
        EXPECT_EQ(QPoint(state.controls.hScrollValue, state.controls.vScrollValue), c.scroll)
            << c.cell.x() << "," << c.cell.y();
    }

    state.mapOpen = false;
    EXPECT_TRUE(VisibleCells(state, view).isEmpty());
}

}  // namespace
}  // namespace arvenna

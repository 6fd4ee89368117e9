#include "view/WheelZoom.h"

#include "view/CellGeometry.h"
#include "view/Viewport.h"

#include <gtest/gtest.h>

namespace arvenna {
namespace {

// The view of a 200 x 150 map.
struct ShownMap {
    ViewState view;
    QSize cells{200, 150};
};

ShownMap ScrolledMap(int level, QPoint scroll)
{
    ShownMap state;
    SizeMapSurface(state.view, state.cells);
    ChangeZoomLevel(state.view, state.cells, level);
    ScrollHorizontally(state.view, scroll.x());
    ScrollVertically(state.view, scroll.y());
    return state;
}

// The map cell at a point of the view, measured from the map's origin.
QPoint CellInView(const ShownMap& state, QPoint inView)
{
    const QPoint onSurface = inView - state.view.mapSurfacePosition;
    return {CellAtPixel(onSurface.x(), state.view.tileSize), CellAtPixel(onSurface.y(), state.view.tileSize)};
}

TEST(WheelZoom, KeepsTheCellUnderThePointer)
{
    struct ZoomCase {
        int from;
        int to;
        QPoint scroll;   // scroll values before, in cells
        QPoint pointer;  // in the view
    };
    const ZoomCase cases[] = {
        {1, 2, {10, 10}, {100, 100}}, {2, 1, {10, 10}, {100, 100}}, {1, 4, {50, 80}, {520, 440}},
        {4, 3, {5, 5}, {300, 17}},    {3, 2, {7, 9}, {511, 0}},     {2, 3, {20, 20}, {3, 250}},
        {3, 4, {33, 21}, {257, 181}}, {4, 1, {100, 60}, {0, 452}},
    };
    for (const ZoomCase& c : cases) {
        ShownMap state = ScrolledMap(c.from, c.scroll);
        const QPoint before = CellInView(state, c.pointer);
        ZoomKeepingPointer(state.view, state.cells, c.to,
                           QPointF(c.pointer - state.view.mapSurfacePosition) + QPointF(0.5, 0.5));
        EXPECT_EQ(state.view.checkedZoomLevel, c.to);
        EXPECT_EQ(CellInView(state, c.pointer), before)
            << c.from << " to " << c.to << " at " << c.pointer.x() << "," << c.pointer.y();
    }
}

TEST(WheelZoom, NearTheMapsStartTheViewStopsAtTheFirstCell)
{
    // Zooming out far from the map's start would need a negative scroll
    // value: the view stays at the map's start instead.
    ShownMap state = ScrolledMap(1, {2, 2});
    ZoomKeepingPointer(state.view, state.cells, 4, QPointF(400, 300) - QPointF(state.view.mapSurfacePosition));
    EXPECT_EQ(state.view.hScrollValue, 0);
    EXPECT_EQ(state.view.vScrollValue, 0);
    EXPECT_EQ(state.view.mapSurfacePosition, QPoint(0, 0));
}

TEST(WheelZoom, StepsStopAtTheFirstAndLastLevel)
{
    EXPECT_EQ(SteppedZoomLevel(2, 1), 1);
    EXPECT_EQ(SteppedZoomLevel(1, 1), 1);
    EXPECT_EQ(SteppedZoomLevel(1, -2), 3);
    EXPECT_EQ(SteppedZoomLevel(4, -1), 4);
}

}  // namespace
}  // namespace arvenna

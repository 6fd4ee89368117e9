#include "app/MapWidget.h"

#include "core/EditorState.h"
#include "support/TestPictures.h"
#include "view/CellGeometry.h"
#include "view/MapRenderer.h"
#include "view/TileRedraw.h"
#include "view/Viewport.h"

#include <QPaintEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace arvenna {
namespace {

// Records the region of every paint event of the watched widget.
class PaintRecorder : public QObject {
public:
    QRegion painted;
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
            ++paints;
        }
        return QObject::eventFilter(watched, event);
    }
};

// A map surface inside a 300 x 200 view that shows part of it.
class MapSurface : public ::testing::Test {
protected:
    void open(int width, int height, int zoomLevel)
    {
        const testing::TestPictures pictures = testing::NoisyPictures();
        state.loaded.pictures = pictures.sets;
        state.loaded.catalog.tribes = pictures.tribes;
        MapGrid grid(width, height, OceanTile);
        VillageList villages;
        for (int x = 0; x < width; x += 3) {
            grid.at(x, x % height) = Tile{.terrain = 4, .kind = ForestedLand, .river = true};
            villages.push_back({2, std::int16_t(x), std::int16_t(x % height)});
        }
        state.document.replaceMap(std::move(grid), std::move(villages), {}, false, false);
        state.mapOpen = true;
        SizeMapSurface(state);
        ChangeZoomLevel(state, zoomLevel);
        state.view.redraws.clear();

        view.resize(300, 200);
        surface.setGeometry(QRect(state.controls.mapSurfacePosition, state.controls.mapSurfaceSize));
        surface.installEventFilter(&recorder);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        settle();
    }

    // Lets the pending repaints happen, then forgets them.
    void settle()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        recorder.painted = QRegion();
        recorder.paints = 0;
    }

    // What the surface shows after the next repaint.
    QRegion repainted()
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return recorder.paints > 0; }, 2000));
        return recorder.painted;
    }

    EditorState state;
    QWidget view;
    MapWidget surface{state, &view};
    PaintRecorder recorder;
};

TEST_F(MapSurface, DrawTileRepaintsExactlyItsCells)
{
    open(40, 30, 3);
    DrawTile(state.view, 3, 2);
    DrawTile(state.view, 5, 2);
    surface.repaintRedraws(state.view.redraws);
    EXPECT_TRUE(state.view.redraws.empty());
    EXPECT_EQ(repainted(), QRegion(CellRect(3, 2, state.view.tileSize)) + CellRect(5, 2, state.view.tileSize));
}

TEST_F(MapSurface, AWholeMapRedrawPaintsOnlyWhatIsInView)
{
    open(1000, 1000, 1);  // a surface of 32000 x 32000 pixels
    DrawAllTiles(state.view);
    surface.repaintRedraws(state.view.redraws);
    EXPECT_EQ(repainted(), QRegion(0, 0, 300, 200));
}

TEST_F(MapSurface, ShowsTheCellsTheRendererDraws)
{
    open(40, 30, 3);
    const QRect area(7, 9, 250, 150);
    const QImage shown = surface.grab(area).toImage().convertToFormat(QImage::Format_RGB32);

    MapRenderer renderer(state.loaded.pictures, state.loaded.catalog.tribes);
    QImage expected(area.size(), QImage::Format_RGB32);
    renderer.render(state.document.grid(), state.view.tileSize, area, expected, 0);
    EXPECT_EQ(shown, expected);
}

TEST_F(MapSurface, CursorFrameRepaintsWhereItWasAndWhereItIs)
{
    open(40, 30, 1);
    CursorFrame& frame = state.view.selected;
    frame = {.visible = true, .tag = {}, .rect = QRectF(32, 64, 32, 32)};
    surface.showCursorFrame();
    EXPECT_EQ(repainted(), QRegion(32, 64, 32, 32));

    const QImage shown = surface.grab(QRect(32, 64, 32, 32)).toImage();
    for (const QPoint white : {QPoint(0, 0), QPoint(1, 1), QPoint(31, 31), QPoint(30, 15), QPoint(15, 1)})
        EXPECT_EQ(shown.pixel(white), 0xffffffffu) << white.x() << "," << white.y();
    EXPECT_NE(shown.pixel(2, 2), 0xffffffffu);

    settle();
    frame.rect = QRectF(96, 64, 32, 32);
    surface.showCursorFrame();
    EXPECT_EQ(repainted(), QRegion(32, 64, 32, 32) + QRegion(96, 64, 32, 32));

    settle();
    BlinkCursorFrame(state);
    surface.showCursorFrame();
    EXPECT_EQ(repainted(), QRegion(96, 64, 32, 32));
}

}  // namespace
}  // namespace arvenna

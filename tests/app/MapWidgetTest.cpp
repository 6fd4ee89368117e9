/*
 * Tests MapWidget on its own: an EditorState filled with NoisyPictures, the surface inside a 300 x
 * 200 parent that shows part of it, and a PaintRecorder that collects the surface's paint regions
 * through an event filter. Each test calls open, which ends in settle to forget the first paints,
 * then makes one change and compares repainted() with the cells expected. Expected regions come
 * from CellRect or PixelsOfCells at state.view.tileSize, so they follow the zoom level. state and
 * view are declared before surface because it takes both in its constructor.
 */
#include "app/MapWidget.h"

#include "editing/EditorState.h"
#include "support/TestPictures.h"
#include "view/CellGeometry.h"
#include "view/MapRenderer.h"
#include "view/Viewport.h"

#include <QApplication>
#include <QPaintEvent>
#include <QTest>

#include <set>

#include <gtest/gtest.h>

namespace arvenna {
namespace {

// Records the region of every paint event of the watched widget.
class PaintRecorder : public QObject {
public:
    // The union of every paint region since the last settle.
    QRegion painted;
    // Paint events seen since the last settle.
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
            ++paints;
        }
        // Returns the base result so the paint still reaches the widget.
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
        // Every third column gets a forested tile with a river and a tribe-2 village at row x %
        // height; on a 40 x 30 map column 33 gets row 3.
        for (int x = 0; x < width; x += 3) {
            grid.at(x, x % height) = Tile{.terrain = 4, .kind = ForestedLand, .river = true};
            villages.push_back({2, std::int16_t(x), std::int16_t(x % height)});
        }
        state.document.replaceMap(std::move(grid), std::move(villages), {}, false, false);
        SizeMapSurface(state.view, state.document.size());
        // The surface is sized for the map first and then zoomed, so its size and position match
        // the chosen level.
        ChangeZoomLevel(state.view, state.document.size(), zoomLevel);

        view.resize(300, 200);
        // Placed where the state says the surface is, so its pixels match the view's positions.
        surface.setGeometry(QRect(state.view.mapSurfacePosition, state.view.mapSurfaceSize));
        surface.installEventFilter(&recorder);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        settle();
    }

    // Lets the pending repaints happen, then forgets them.
    void settle()
    {
        // Posted events go first so that repaints they request are handled by processEvents.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        // Clearing the record here makes repainted() see only what the test changes next.
        recorder.painted = QRegion();
        recorder.paints = 0;
    }

    // What the surface shows after the next repaint.
    QRegion repainted()
    {
        // Waits up to two seconds for a paint; a timeout is a failure but the test still goes on
        // with what was recorded.
        EXPECT_TRUE(QTest::qWaitFor([this] { return recorder.paints > 0; }, 2000));
        return recorder.painted;
    }

    EditorState state;
    QWidget view;
    MapWidget surface{state, &view};
    PaintRecorder recorder;
};

TEST_F(MapSurface, RepaintsExactlyTheCellsToRedraw)
{
    open(40, 30, 3);
    MapChanges redraw;
    redraw.add({3, 2});
    redraw.add({5, 2});
    surface.repaintCells(redraw);
    // Only the two cells are repainted, not the cell between them.
    EXPECT_EQ(repainted(), QRegion(CellRect(3, 2, state.view.tileSize)) + CellRect(5, 2, state.view.tileSize));
}

// The document's announcement reaches the surface: the changed cell and its
// four neighbours, whose relief and river join it.
TEST_F(MapSurface, FollowsTheCellsTheDocumentAnnounces)
{
    open(40, 30, 1);
    // setCellLook sends the document's change notice, which reaches the surface without any call
    // from the test.
    state.document.setCellLook(4, 3, Tile{.terrain = 5});
    const double size = state.view.tileSize;
    QRegion ring;
    for (const QPoint cell : {QPoint(4, 3), QPoint(4, 2), QPoint(3, 3), QPoint(5, 3), QPoint(4, 4)})
        ring += CellRect(cell.x(), cell.y(), size);
    EXPECT_EQ(repainted(), ring);
}

TEST_F(MapSurface, AWholeMapRedrawPaintsOnlyWhatIsInView)
{
    // At 32 pixels per cell the surface is 32000 x 32000, far larger than the view.
    open(1000, 1000, 1);  // a surface of 32000 x 32000 pixels
    state.document.replaceMap(MapGrid(1000, 1000, OceanTile), {}, {}, false, false);
    // A whole-map change is clipped to the 300 x 200 part in view.
    EXPECT_EQ(repainted(), QRegion(0, 0, 300, 200));
}

TEST_F(MapSurface, ShowsTheCellsTheRendererDraws)
{
    open(40, 30, 3);
    const QRect area(7, 9, 250, 150);
    // The grab starts at (7, 9), inside cells, so the comparison also covers partly shown cells.
    const QImage shown = surface.grab(area).toImage().convertToFormat(QImage::Format_RGB32);

    MapRenderer renderer(state.loaded.pictures, state.loaded.catalog.tribes);
    QImage expected(area.size(), QImage::Format_RGB32);
    // The renderer draws the same area straight into an image of that size.
    renderer.render(state.document.grid(), state.view.tileSize, area, expected, 0);
    EXPECT_EQ(shown, expected);
}

TEST_F(MapSurface, CursorFrameRepaintsWhereItWasAndWhereItIs)
{
    open(40, 30, 1);
    // The surface follows the cursor's frame by itself.
    Cursor& cursor = state.view.cursor;
    cursor.endStroke({1, 2}, state.view.tileSize);
    // Cell (1, 2) at 32 pixels is the square from (32, 64), 32 wide.
    EXPECT_EQ(repainted(), QRegion(32, 64, 32, 32));

    const QImage shown = surface.grab(QRect(32, 64, 32, 32)).toImage();
    for (const QPoint white : {QPoint(0, 0), QPoint(1, 1), QPoint(31, 31), QPoint(30, 15), QPoint(15, 1)})
        EXPECT_EQ(shown.pixel(white), 0xffffffffu) << white.x() << "," << white.y();
    // The frame is two pixels wide on each edge, so (2, 2) shows the cell beneath it.
    EXPECT_NE(shown.pixel(2, 2), 0xffffffffu);

    settle();
    cursor.moveTo({3, 2}, state.view.tileSize);
    // From (1, 2) to (3, 2): the old square and the new one at x 96 = 3 × 32.
    EXPECT_EQ(repainted(), QRegion(32, 64, 32, 32) + QRegion(96, 64, 32, 32));

    settle();
    cursor.blink();
    // A blink repaints only the cursor's current cell.
    EXPECT_EQ(repainted(), QRegion(96, 64, 32, 32));
}

TEST_F(MapSurface, TheBrushOutlineFollowsThePointerInsideTheMap)
{
    open(40, 30, 1);
    state.tools.brushSize = 3;                 // 3x3
    QTest::mouseMove(&surface, QPoint(5, 5));  // cell (0, 0): the brush reaches beyond the map's corner
    EXPECT_EQ(surface.hoveredCell(), QPoint(0, 0));
    surface.showBrushOutline();
    const QRegion painted = repainted();
    // With the brush three cells wide around cell (0, 0) it spans columns -1 to 1, so its visible
    // right edge is x 63, the last pixel of column 1.
    EXPECT_TRUE(painted.contains(QPoint(63, 10))) << "the outline's right edge, two cells in";
    // Only the outline is repainted, not the cells it surrounds.
    EXPECT_FALSE(painted.contains(QPoint(30, 30))) << "the cells inside the outline are not repainted";

    const QImage shown = surface.grab(QRect(0, 0, 100, 100)).toImage();
    const QRgb outline = shown.pixel(63, 10);
    EXPECT_EQ(qRed(outline), 255);
    EXPECT_EQ(qBlue(outline), 0);
    EXPECT_NE(shown.pixel(30, 30), outline);
    // y 70 is in row 2 (pixels 64 to 95), below the brush's last row 1.
    EXPECT_NE(shown.pixel(63, 70), outline) << "nothing below the third row";

    // A held button paints: the stroke shows the brush, the outline hides.
    settle();
    // While the button is held the outline is hidden and the painted brush shows instead.
    QTest::mousePress(&surface, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    surface.showBrushOutline();
    EXPECT_TRUE(repainted().contains(QPoint(63, 10)));
    EXPECT_NE(surface.grab(QRect(63, 10, 1, 1)).toImage().pixel(0, 0), outline);
    QTest::mouseRelease(&surface, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // After the release the outline comes back at the same pixel.
    surface.showBrushOutline();
    EXPECT_EQ(surface.grab(QRect(63, 10, 1, 1)).toImage().pixel(0, 0), outline);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&surface, &leave);
    // Leaving the surface clears the hovered cell.
    EXPECT_FALSE(surface.hoveredCell());
}

TEST_F(MapSurface, AShapeOutlineFollowsTheCellSize)
{
    open(40, 30, 1);
    // Cells (2, 2) to (3, 3), given in cell units.
    const QRegion cells(QRect(2, 2, 2, 2));
    surface.showShapePreview(cells);
    // Cell 2 starts at pixel 64 at 32 pixels per cell.
    EXPECT_TRUE(repainted().contains(QPoint(64, 64)));
    settle();

    // Zoomed to half size during the drag, the same cells are drawn smaller.
    ChangeZoomLevel(state.view, state.document.size(), 2);
    settle();
    surface.showShapePreview(cells);
    const QRegion painted = repainted();
    // At 16 pixels per cell the same cells start at pixel 32.
    EXPECT_TRUE(painted.contains(QPoint(32, 32))) << "the new outline";
    // Pixel 127 is the last of cell 3 at the old 32-pixel size, so the old outline's area is
    // repainted too.
    EXPECT_TRUE(painted.contains(QPoint(127, 127))) << "the old one goes";
}

}  // namespace
}  // namespace arvenna

namespace arvenna {
namespace {

TEST_F(MapSurface, TheSelectionAndAFloatingPasteRepaintOnlyWhereTheyWereAndAre)
{
    open(40, 30, 1);
    CellSelection selection(state.document.size());
    selection.combine(QRect(2, 1, 3, 2), SelectionCombine::Replace);
    state.document.setSelection(selection);
    // Cells (2, 1) to (4, 2) cover pixels 64 to 159 across and 32 to 95 down.
    EXPECT_EQ(repainted(), QRegion(PixelsOfCells(QRect(2, 1, 3, 2), state.view.tileSize)));
    // The outline runs inside the top edge in dark and light dashes.
    const QImage top = surface.grab(QRect(64, 32, 96, 2)).toImage().convertToFormat(QImage::Format_RGB32);
    std::set<QRgb> colours;
    for (int x = 0; x < top.width(); ++x)
        colours.insert(top.pixel(x, 1));
    // Row 1 holds only black and white, the two dash colours.
    EXPECT_EQ(colours, (std::set<QRgb>{0xff000000u, 0xffffffffu}));

    settle();
    CellBlock block;
    block.size = QSize(2, 2);
    block.cells.assign(4, Tile{.terrain = 4});
    // Every cell of the block is marked as taken.
    block.taken.assign(4, 1);
    // With the pointer at (5, 5) the 2 x 2 block covers cells (4, 4) to (5, 5).
    state.tools.floating = FloatingBlock(block, {5, 5}, state.document.size());
    surface.showFloating();
    EXPECT_EQ(repainted(), QRegion(PixelsOfCells(QRect(4, 4, 2, 2), state.view.tileSize)));
    settle();
    FollowPointer(*state.tools.floating, {6, 5}, state.document.size());
    surface.showFloating();
    // Following the pointer to (6, 5) moves the block to (5, 4)-(6, 5); old and new together are
    // the 3 x 2 area from (4, 4).
    EXPECT_EQ(repainted(), QRegion(PixelsOfCells(QRect(4, 4, 3, 2), state.view.tileSize)));
}

}  // namespace
}  // namespace arvenna

/*
 * Tests the view helpers around map rendering: grid lines over a drawn area, hidden map layers,
 * panning the view in whole cells from pointer drags, and keeping a window frame on a screen. The
 * layer test loads the real picture sets and terrain catalog from the built program folder,
 * renders whole maps and compares the images, so it fails when those files cannot be loaded.
 */
#include "core/PictureSets.h"
#include "support/ProgramFolder.h"
#include "view/CellGeometry.h"
#include "view/GridLines.h"
#include "view/MapRenderer.h"
#include "view/ScreenPlacement.h"
#include "view/Viewport.h"

#include "core/LoadTerrainCatalog.h"

#include <gtest/gtest.h>

namespace arvenna {
namespace {

constexpr QRgb White = 0xffffffffu;
constexpr QRgb Black = 0xff000000u;

QImage Filled(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

TEST(GridLines, RunAlongTheTopAndLeftEdgeOfEveryCellOfTheMapOnly)
{
    for (const double tileSize : {32.0, 16.0, 32.0 / 3, 8.0}) {
        const QSize map(3, 2);
        // The area starts inside the first cell and reaches beyond the map.
        const QRect area(3, 2, CellEdge(4, tileSize), CellEdge(3, tileSize));
        QImage target = Filled(area.size(), White);
        DrawGridLines(target, area, tileSize, map, Black);
        // Reads a pixel by its surface position rather than its position in the image.
        const auto at = [&](int x, int y) { return target.pixel(x - area.left(), y - area.top()); };
        for (int i = 1; i < 3; ++i) {
            const int edge = CellEdge(i, tileSize);
            EXPECT_EQ(at(edge, 5), Black) << tileSize << ": column " << i;
            EXPECT_EQ(at(edge + 1, 5), White) << tileSize << ": one pixel wide";
            // Row 1's line lies at y = CellEdge(1).
            EXPECT_EQ(at(5, CellEdge(1, tileSize)), Black) << tileSize << ": row 1";
        }
        // Beyond the map nothing is drawn, nor at the edge left of the area.
        EXPECT_EQ(at(CellEdge(3, tileSize) + 1, 5), White) << tileSize;
        EXPECT_EQ(at(5, CellEdge(2, tileSize) + 1), White) << tileSize;
        EXPECT_EQ(at(CellEdge(3, tileSize), 5), White) << tileSize << ": no line after the last column";
    }
    // Half see-through: a blend.
    QImage target = Filled(QSize(4, 4), White);
    // Column 0's line now lies inside the area. Over white it blends to red 127 at (0,2), while
    // (2,2), on no line, stays white.
    DrawGridLines(target, QRect(0, 0, 4, 4), 32, QSize(1, 1), DefaultGridColour);
    EXPECT_EQ(qRed(target.pixel(0, 2)), 127);
    EXPECT_EQ(target.pixel(2, 2), White);
}

struct Pictures {
    Pictures()
    {
        const QString folder = testing::BuiltProgramFolder();
        // Both loaders return false on success, and the catalog is loaded only if the picture sets
        // were.
        loaded = !LoadPictureSets(folder, sets) && !LoadTerrainCatalog(folder, catalog);
    }
    bool loaded = false;
    PictureSets sets;
    TerrainCatalog catalog;
};

QImage Rendered(const Pictures& pictures, const MapGrid& grid, const MapLayers& layers)
{
    MapRenderer renderer(pictures.sets, pictures.catalog.tribes);
    renderer.setLayers(layers);
    // The area covers the whole map at tile size 16.
    const QRect area(0, 0, CellEdge(grid.width(), 16), CellEdge(grid.height(), 16));
    QImage target(area.size(), QImage::Format_RGB32);
    renderer.render(grid, 16, area, target, 0);
    return target;
}

TEST(HiddenLayers, AreNotDrawnAndTheRestIsAsBefore)
{
    // Static, so the pictures load once for all cases of this test.
    static const Pictures pictures;
    ASSERT_TRUE(pictures.loaded);
    // Forest with hills, a river through it, a village, beside the sea.
    MapGrid grid(4, 3, Tile{.terrain = 2, .kind = OpenLand});
    for (int x = 0; x < 3; ++x)
        grid.at(x, 1) = Tile{.terrain = 4, .kind = ForestedLand, .hills = true, .river = true};
    grid.at(3, 1) = Tile{.terrain = 1, .kind = SpecialTerrain};
    grid.at(1, 0).tribe = 3;
    grid.at(1, 2) = Tile{.terrain = 4, .kind = ForestedLand, .hills = true, .major = 1};

    struct Case {
        const char* layer;
        // Points at the MapLayers flag that this case turns off.
        bool MapLayers::*shown;
        // Removes the same feature from a tile's own fields.
        void (*strip)(Tile&);
    };
    const Case cases[] = {
        {"forests", &MapLayers::forests,
         [](Tile& t) {
             if (t.kind == ForestedLand)
                 t.kind = OpenLand;
         }},
        {"relief", &MapLayers::relief, [](Tile& t) { t.hills = false; }},
        {"rivers", &MapLayers::rivers, [](Tile& t) { t.river = false; }},
        {"villages", &MapLayers::villages, [](Tile& t) { t.tribe = 0; }},
    };
    for (const Case& c : cases) {
        MapLayers hidden;
        hidden.*c.shown = false;
        MapGrid without = grid;
        for (int y = 0; y < grid.height(); ++y) {
            for (int x = 0; x < grid.width(); ++x)
                c.strip(without.at(x, y));
        }
        const QImage shown = Rendered(pictures, grid, {});
        // Guards the check below: if the fixture lacked the layer, equal images would prove
        // nothing.
        EXPECT_NE(shown, Rendered(pictures, without, {})) << c.layer << ": the fixture shows the layer";
        // Hiding a layer must draw exactly what a map without that feature draws.
        EXPECT_EQ(Rendered(pictures, grid, hidden), Rendered(pictures, without, {})) << c.layer;
    }
}

TEST(PanView, MovesTheViewWithThePointerInWholeCells)
{
    ViewState view;
    view.tileSize = 16;
    view.hScrollMaximum = 40;
    view.vScrollMaximum = 30;
    ScrollHorizontally(view, 10);
    ScrollVertically(view, 10);
    QPointF unspent;
    // Less than a cell waits; the rest of it moves a cell.
    EXPECT_FALSE(PanView(view, QPointF(-10, 0), unspent));
    // The two -10 drags add up to -20: one 16-pixel cell moves and -4 stays unspent.
    EXPECT_TRUE(PanView(view, QPointF(-10, 0), unspent));
    EXPECT_EQ(view.hScrollValue, 11) << "a drag to the left shows cells further right";
    EXPECT_EQ(unspent, QPointF(-4, 0));
    // The map surface sits at minus the scroll values times the tile size.
    EXPECT_EQ(view.mapSurfacePosition, QPoint(-11 * 16, -10 * 16));
    // A drag down by three cells and a half.
    EXPECT_TRUE(PanView(view, QPointF(4, 56), unspent));
    // 56 pixels is 3.5 cells, so the view moves up 3 cells, from 10 to 7. The x total, -4 + 4 = 0,
    // leaves 11 unchanged.
    EXPECT_EQ(view.vScrollValue, 7);
    EXPECT_EQ(view.hScrollValue, 11);
    // Past the end of a range: stops there and forgets the rest.
    EXPECT_TRUE(PanView(view, QPointF(1000, 0), unspent));
    // 1000 pixels is 62 cells, far more than the 11 left before the start, so the value stops at
    // 0.
    EXPECT_EQ(view.hScrollValue, 0);
    EXPECT_EQ(unspent.x(), 0);
    // At 0 the view cannot move any further that way, so even a 50-pixel drag changes nothing.
    EXPECT_FALSE(PanView(view, QPointF(50, 0), unspent));
}

TEST(KeptOnScreen, MovesAWindowInAsLittleAsItTakes)
{
    const QRect screen(0, 0, 1920, 1040);
    struct Case {
        QRect frame;
        QPoint placed;
    };
    const Case cases[] = {
        {{100, 100, 300, 200}, {100, 100}},    // on the screen already
        {{1800, 100, 300, 200}, {1620, 100}},  // off the right edge
        {{100, 1000, 300, 200}, {100, 840}},   // below the bottom
        {{-50, -20, 300, 200}, {0, 0}},        // off the top left
        {{500, 500, 2500, 1500}, {0, 0}},      // larger than the screen
    };
    // 1800 + 300 overruns 1920, so x moves to 1620. A frame larger than the screen goes to the
    // screen's top left.
    for (const Case& c : cases)
        EXPECT_EQ(KeptOnScreen(c.frame, screen), c.placed) << c.frame.x() << ", " << c.frame.y();
    // The screen's own origin counts: a frame starting left of a screen at x 1920 moves right onto
    // it.
    EXPECT_EQ(KeptOnScreen({1900, 10, 100, 100}, QRect(1920, 0, 1280, 1024)), QPoint(1920, 10)) << "a second screen";
}

}  // namespace
}  // namespace arvenna

/*
 * Tests MapRenderer and its CellImageCache. A reference surface is painted cell by cell with
 * QPainter raster operations, and the renderer's cached output must equal its crop at four zoom
 * levels, for areas that cut cells and for a cache budget too small to hold a view. Two tests with
 * banded pictures check the order in which overlays stack and the background fill past the map's
 * edge. A last test fills a CellImageCache past its pixel budget and checks what it still finds.
 */
#include "view/MapRenderer.h"

#include "support/TestPictures.h"
#include "view/CellGeometry.h"
#include "view/CellLook.h"
#include "view/ScaledPictures.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace arvenna {
namespace {

using testing::TestPictures;

// Passed to render for every pixel of the area that lies outside the map.
constexpr QRgb Background = 0xff123456u;

// A map whose cells take random fields, so that every kind of look and
// neighbour mask turns up.
MapGrid RandomMap(int width, int height, unsigned seed)
{
    // A fixed seed gives the same map on every run.
    std::mt19937 random(seed);
    MapGrid grid(width, height);
    for (Tile& t : grid.cells()) {
        t.kind = static_cast<std::uint8_t>(random() % 3);
        // Special terrain has four kinds of ground and the other kinds have eight.
        t.terrain = static_cast<std::uint8_t>(t.kind == SpecialTerrain ? random() % 4 : random() % 8);
        t.hills = random() % 2;
        t.river = random() % 2;
        t.major = static_cast<std::uint8_t>(random() % 2);
        // About one cell in three holds a village of tribe 1 to TribeCount, and 0 means none.
        t.tribe = static_cast<std::uint8_t>(random() % 3 == 0 ? 1 + random() % TribeCount : 0);
    }
    return grid;
}

// The surface drawn cell by cell with the painter's raster operations: the
// ground copied, then each overlay's mask with AND and its picture with OR.
QImage PaintedWithRasterOps(const MapGrid& grid, double tileSize, const TestPictures& pictures)
{
    // Covers the whole map at this tile size, so any area inside it can be cut out with copy.
    QImage surface(CellEdge(grid.width(), tileSize), CellEdge(grid.height(), tileSize), QImage::Format_RGB32);
    QPainter painter(&surface);
    // Cells at a third of full size are 10 or 11 pixels wide and high, so pictures are scaled once
    // for each cell size that occurs.
    std::map<std::pair<int, int>, ScaledPictures> scaledBySize;
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x) {
            const QRect cell = CellRect(x, y, tileSize);
            // fresh is true only the first time a size is met, when the entry has just been
            // default-constructed.
            auto [at, fresh] = scaledBySize.try_emplace({cell.width(), cell.height()});
            if (fresh)
                at->second = ScalePictures(pictures.sets, pictures.tribes, cell.size());
            const ScaledPictures& scaled = at->second;
            const PictureSets& sets = scaled.sets;
            const CellLook look = LookOfCell(grid, x, y);

            // AND with the mask clears the cell wherever the mask is black and keeps it where the
            // mask is white, then OR adds the picture on top. This relies on each picture being
            // black where its mask is white.
            auto overlay = [&](const QImage& mask, const QImage& picture) {
                painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
                painter.drawImage(cell.topLeft(), mask);
                painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
                painter.drawImage(cell.topLeft(), picture);
            };
            // Source mode copies the ground over the cell outright. Ground numbers below
            // SpecialGround index the land pictures and the rest index the special pictures.
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(cell.topLeft(), look.ground < CellLook::SpecialGround
                                                  ? sets.landPictures[look.ground]
                                                  : sets.specialPictures[look.ground - CellLook::SpecialGround]);
            // Forest, relief, river, mouth and village are laid in this order, each over the ones
            // before it. The forest overlay is chosen by the ground number.
            if (look.forest)
                overlay(sets.forestPatterns[look.ground], sets.forestPictures[look.ground]);
            if (look.relief != CellLook::NoOverlay)
                overlay(sets.reliefPatterns[look.relief], sets.reliefPictures[look.relief]);
            if (look.river != CellLook::NoOverlay)
                overlay(sets.riverPatterns[look.river], sets.riverPictures[look.river]);
            if (look.mouth != CellLook::NoOverlay)
                overlay(sets.mouthPatterns[look.mouth], sets.mouthPictures[look.mouth]);
            if (look.tribe != 0)
                overlay(scaled.tribePatterns[look.tribe], scaled.tribePictures[look.tribe]);
        }
    }
    return surface;
}

QImage Rendered(MapRenderer& renderer, const MapGrid& grid, double tileSize, const QRect& area)
{
    // The fill is grey, so a pixel that render leaves unwritten shows up as a mismatch.
    QImage target(area.size(), QImage::Format_RGB32);
    target.fill(0xffa5a5a5u);  // nothing of it may show through
    renderer.render(grid, tileSize, area, target, Background);
    return target;
}

TEST(MapRenderer, CachedDrawingEqualsRasterOperationsAtEveryZoom)
{
    const TestPictures pictures = testing::NoisyPictures();
    const MapGrid grid = RandomMap(23, 17, 7);
    struct Case {
        std::size_t cacheBudget;
        QRect area;  // within the map at every zoom level
    };
    // The last case allows three full cells of pixels, less than the area needs, so the cache must
    // refill while one frame is drawn.
    const Case cases[] = {
        {CellImageCache::DefaultPixelBudget, QRect(0, 0, 184, 136)},
        {CellImageCache::DefaultPixelBudget, QRect(5, 7, 101, 93)},  // cells cut at every edge
        {3 * 32 * 32, QRect(3, 2, 170, 130)},                        // the cache fills again and again
    };
    for (int level = 1; level <= 4; ++level) {
        // Levels 1 to 4 give tile sizes of 32, 16, 32/3 and 8 pixels.
        const double tileSize = 32.0 / level;
        const QImage expected = PaintedWithRasterOps(grid, tileSize, pictures);
        for (const Case& c : cases) {
            // A new renderer for each case, so the first render starts with an empty cache and the
            // second draws from what the first stored.
            MapRenderer renderer(pictures.sets, pictures.tribes, c.cacheBudget);
            const QImage cold = Rendered(renderer, grid, tileSize, c.area);
            const QImage warm = Rendered(renderer, grid, tileSize, c.area);
            ASSERT_EQ(cold, expected.copy(c.area)) << "level " << level << " area " << c.area.x();
            ASSERT_EQ(warm, cold) << "level " << level << " area " << c.area.x();
        }
    }
}

TEST(MapRenderer, OverlaysStackForestReliefRiverVillage)
{
    const TestPictures pictures = testing::BandedPictures();
    // A single cell that has every overlay: forest, hills, a river and a village of tribe 3.
    const MapGrid grid(1, 1, Tile{.terrain = 2, .kind = ForestedLand, .hills = true, .river = true, .tribe = 3});
    MapRenderer renderer(pictures.sets, pictures.tribes);
    const QImage cell = Rendered(renderer, grid, 32, QRect(0, 0, 32, 32));

    // Each overlay covers the columns from its start on, so each column shows
    // the topmost layer that reaches it.
    const std::pair<int, QRgb> columns[] = {
        {0, testing::BandedGroundColour(2)}, {3, testing::BandedGroundColour(2)}, {4, testing::BandedForestColour},
        {8, testing::BandedReliefColour},    {16, testing::BandedRiverColour},    {24, testing::BandedVillageColour},
        {31, testing::BandedVillageColour},
    };
    // Checking the top and bottom rows shows that each band runs the full height of the cell.
    for (auto [x, colour] : columns) {
        EXPECT_EQ(cell.pixel(x, 0), colour) << x;
        EXPECT_EQ(cell.pixel(x, 31), colour) << x;
    }
}

TEST(MapRenderer, FillsWhatLiesBeyondTheMapWithTheBackground)
{
    const TestPictures pictures = testing::BandedPictures();
    const MapGrid grid(2, 2, OceanTile);
    MapRenderer renderer(pictures.sets, pictures.tribes);
    // At third size the map is 21 x 21 pixels.
    const QImage view = Rendered(renderer, grid, 32.0 / 3, QRect(10, 10, 20, 20));
    const QRgb ocean = testing::BandedGroundColour(CellLook::SpecialGround + Ocean);
    EXPECT_EQ(view.pixel(0, 0), ocean);
    EXPECT_EQ(view.pixel(10, 10), ocean);
    EXPECT_EQ(view.pixel(11, 0), Background);
    EXPECT_EQ(view.pixel(0, 11), Background);
    EXPECT_EQ(view.pixel(19, 19), Background);
}

TEST(CellImageCache, StaysWithinItsBudget)
{
    constexpr std::size_t Budget = 1000;
    // Each entry holds 64 pixels, so 15 fit in 1000, and the 16th insert cannot fit beside them.
    CellImageCache cache(Budget);
    std::uint64_t firstAfterClear = 0;
    for (std::uint64_t key = 1; key <= 100; ++key) {
        const std::size_t before = cache.size();
        std::uint32_t* pixels = cache.insert(key, 64);
        ASSERT_NE(pixels, nullptr);
        std::fill_n(pixels, 64, static_cast<std::uint32_t>(key));
        ASSERT_LE(cache.pixelsUsed(), Budget);
        // A size that does not grow after an insert means the cache has started afresh, so this
        // key is the first one stored since then.
        if (cache.size() <= before)
            firstAfterClear = key;
        // Everything stored since the cache last started afresh is still there.
        for (std::uint64_t k = std::max<std::uint64_t>(firstAfterClear, 1); k <= key; ++k) {
            const std::uint32_t* found = cache.find(k);
            ASSERT_NE(found, nullptr) << k;
            ASSERT_EQ(found[63], k);
        }
    }
    // The cache must have started afresh at least once, with a key after 1.
    EXPECT_GT(firstAfterClear, 1u);
    EXPECT_EQ(cache.find(5000), nullptr);
    // A single entry larger than the whole budget is refused with nullptr.
    EXPECT_EQ(cache.insert(1000, Budget + 1), nullptr);
}

}  // namespace
}  // namespace arvenna

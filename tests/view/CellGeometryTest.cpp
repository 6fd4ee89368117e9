/*
 * Tests the mapping between map cells and surface pixels at a given tile size. Cell edges are
 * rounded to whole pixels, so cells tile the surface without gaps and each pixel maps back to
 * exactly one cell. Lookups from an area or a pixel to cells are clamped to the map's bounds.
 */
#include "view/CellGeometry.h"

#include <gtest/gtest.h>

namespace arvenna {
namespace {

// A third of the 32-pixel full size, so cell edges fall between pixels and must be rounded.
constexpr double ThirdSize = 32.0 / 3;

TEST(CellGeometry, ThirdSizeCellsHaveRoundedEdges)
{
    // Cell 3 covers 32 .. 42.67: pixels 32 to 42.
    EXPECT_EQ(CellRect(3, 3, ThirdSize), QRect(32, 32, 11, 11));
    // Cell 1 spans 10.67 .. 21.33, so its rounded edges 11 and 21 give a width of 10.
    EXPECT_EQ(CellRect(1, 0, ThirdSize), QRect(11, 0, 10, 11));
    // 17 × 10.67 = 181.33, which rounds to 181.
    EXPECT_EQ(CellEdge(17, ThirdSize), 181);
}

TEST(CellGeometry, CellsTileTheSurfaceAndPixelsFindTheirCell)
{
    for (int level = 1; level <= 4; ++level) {
        const double tileSize = 32.0 / level;
        for (int x = 0; x < 300; ++x) {
            const QRect cell = CellRect(x, 0, tileSize);
            // Each cell ends one pixel before the next begins, so there is no gap and no overlap.
            ASSERT_EQ(cell.right() + 1, CellRect(x + 1, 0, tileSize).left()) << "level " << level << " cell " << x;
            ASSERT_GE(cell.width(), 32 / level) << "level " << level << " cell " << x;
            ASSERT_LE(cell.width(), 32 / level + 1) << "level " << level << " cell " << x;
            for (int pixel = cell.left(); pixel <= cell.right(); ++pixel)
                ASSERT_EQ(CellAtPixel(pixel, tileSize), x) << "level " << level << " pixel " << pixel;
        }
    }
}

TEST(CellGeometry, CellsMeetingAnAreaStayInsideTheMap)
{
    // A 10 x 5 map at third size is 107 x 53 pixels.
    EXPECT_EQ(CellsMeeting(QRect(0, 0, 107, 53), ThirdSize, 10, 5), QRect(0, 0, 10, 5));
    // Pixels 42..43 fall in cells 3 (32..42) and 4 (43..53). Rows 20..21 fall in cells 1 (11..20)
    // and 2 (21..31).
    EXPECT_EQ(CellsMeeting(QRect(42, 20, 2, 2), ThirdSize, 10, 5), QRect(3, 1, 2, 2));
    EXPECT_EQ(CellsMeeting(QRect(-50, -50, 1000, 1000), ThirdSize, 10, 5), QRect(0, 0, 10, 5));
    // The map's last pixel is 106, so an area starting at 107 meets no cell.
    EXPECT_TRUE(CellsMeeting(QRect(107, 0, 50, 50), ThirdSize, 10, 5).isEmpty());
    EXPECT_TRUE(CellsMeeting(QRect(0, 0, 50, 50), ThirdSize, 0, 0).isEmpty());
}

TEST(CellGeometry, PixelsBeyondTheMapTakeItsNearestCell)
{
    struct PixelCase {
        double pixel;
        double tileSize;
        int cell;
    };
    // A map 10 cells long: 320 pixels at full size, 107 at a third.
    const PixelCase cases[] = {
        {42.9, ThirdSize, 3}, {31.99, 32, 0}, {-0.5, 32, 0},        {-1e12, 32, 0},
        {319.9, 32, 9},       {320, 32, 9},   {1e12, ThirdSize, 9}, {1e300, 32, 9},
    };
    // Plain division would put 42.9 in cell 4 (4.02), but cell 4 only starts at pixel 43, so it
    // gives 3. Values far off either end, even beyond int range, are clamped to 0 or 9.
    for (const PixelCase& c : cases)
        EXPECT_EQ(CellOnMap(c.pixel, c.tileSize, 10), c.cell) << c.pixel << " at " << c.tileSize;
    EXPECT_EQ(CellOnMap(50, 32, 0), 0);
}

}  // namespace
}  // namespace arvenna

/*
 * Checks that a map preview draws each grid cell as a block of scale by scale pixels in one
 * colour, and that a cell marked with a tribe takes that tribe's colour from the table.
 */
#include "generate/MapPreview.h"

#include <gtest/gtest.h>

namespace arvenna {
namespace {

TEST(MapPreview, EachCellIsASquareOfItsColourAtEveryScale)
{
    MapGrid grid(16, 20, OceanTile);
    grid.at(3, 4) = Tile{.terrain = 4, .kind = OpenLand};
    grid.at(5, 4) = Tile{.terrain = 4, .kind = OpenLand, .tribe = 2};
    TribeColourTable tribes = GreyTribeColours();
    tribes[2] = 0xff123456u;
    for (int scale = 1; scale <= 4; ++scale) {
        const QImage image = MapPreview(grid, scale, tribes);
        ASSERT_EQ(image.size(), QSize(16 * scale, 20 * scale));
        const QRgb ocean = image.pixel(0, 0);
        const QRgb grassland = image.pixel(3 * scale, 4 * scale);
        EXPECT_NE(ocean, grassland);
        // Cell (3, 4) covers pixels 3·scale to 4·scale − 1 across; at scale 2 that is (6..7,
        // 8..9), so (7, 9) is still grassland and (8, 8) already belongs to ocean cell (4, 4).
        EXPECT_EQ(image.pixel(4 * scale - 1, 5 * scale - 1), grassland);
        EXPECT_EQ(image.pixel(4 * scale, 4 * scale), ocean);
        EXPECT_EQ(image.pixel(5 * scale, 4 * scale), tribes[2]);  // the village in its tribe's colour
    }
}

}  // namespace
}  // namespace arvenna

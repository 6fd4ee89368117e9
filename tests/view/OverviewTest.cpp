/*
 * Tests the overview map. OverviewScale must pick the pixels per cell, and OverviewImage::draw
 * must paint each cell as one colour worked out from its pictures, with villages marked in their
 * tribe's colour. OverviewImage::follow must repaint only the cells a MapChanges names, clearing a
 * moved village mark, and must draw afresh when the map's size changes. The fixture builds a small
 * map and the colour sources that each draw and follow call takes.
 */
#include "view/Overview.h"

#include "support/TestPictures.h"

#include <gtest/gtest.h>

namespace arvenna {
namespace {

using namespace arvenna::testing;

// The average of `a` over `aColumns` of the 32 columns and `b` over the rest.
QRgb Mix(QRgb a, int aColumns, QRgb b)
{
    // Rounds the column-weighted mean to the nearest value, halves going up: for a = 0 over 16
    // columns and b = 255, (4080 + 16) / 32 = 128.
    const auto channel = [&](int (*of)(QRgb)) {
        const int sum = of(a) * aColumns + of(b) * (32 - aColumns);
        return (sum + 16) / 32;
    };
    return qRgb(channel(qRed), channel(qGreen), channel(qBlue));
}

TEST(OverviewScale, TheLargestOfOneToFourThatFits)
{
    struct Case {
        QSize map, room;
        int scale;
    };
    // The scale is the smaller of room over map on each axis, capped at 4 and never below 1. 400 /
    // 100 = 4, 399 / 100 = 3, 250 / 100 and 100 / 50 give 2, and a map of 1000 in room of 300
    // still gets 1.
    const Case cases[] = {
        {{100, 50}, {400, 400}, 4}, {{100, 50}, {399, 400}, 3},    {{100, 50}, {250, 100}, 2},
        {{100, 50}, {150, 400}, 1}, {{1000, 1000}, {300, 300}, 1}, {{10, 10}, {1000, 1000}, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OverviewScale(c.map, c.room), c.scale) << c.room.width() << "x" << c.room.height();
}

// Tribe n in the colour 0xff0000nn.
TribeColourTable TribeColoursOf()
{
    // Index 0 stands for no tribe and is filled as well.
    TribeColourTable colours{};
    for (int tribe = 0; tribe <= TribeCount; ++tribe)
        colours[tribe] = 0xff000000u | tribe;
    return colours;
}

class OverviewOfSmallMap : public ::testing::Test {
protected:
    OverviewOfSmallMap()
    {
        // The top row holds plain land, forested land and a sea lane, and the bottom row a river
        // cell followed by ocean.
        grid.at(0, 0) = Tile{.terrain = 2};
        grid.at(1, 0) = Tile{.terrain = 2, .kind = ForestedLand};
        grid.at(2, 0) = Tile{.terrain = SeaLane, .kind = SpecialTerrain};
        grid.at(0, 1) = Tile{.terrain = 5, .river = true};
    }

    TestPictures pictures = BandedPictures();
    TribeColourTable tribeColours = TribeColoursOf();
    // Members are initialised in declaration order, so pictures and tribeColours are built before
    // colours is made from them.
    OverviewColours colours{pictures.sets, pictures.tribes, tribeColours};
    MapGrid grid{3, 2, OceanTile};
    OverviewImage overview;
};

TEST_F(OverviewOfSmallMap, EachCellIsTheAverageOfItsPicturesAndARiverItsOwnColour)
{
    // At scale 2 a 3 x 2 map gives a 6 x 4 image, with each cell a 2 x 2 block.
    overview.draw(grid, colours, 2);
    ASSERT_EQ(overview.image().size(), QSize(6, 4));
    const QRgb ocean = BandedGroundColour(CellLook::SpecialGround + Ocean);
    const QRgb expected[2][3] = {
        {BandedGroundColour(2), Mix(BandedGroundColour(2), 4, BandedForestColour),
         BandedGroundColour(CellLook::SpecialGround + SeaLane)},
        {BandedRiverColour, ocean, ocean},
    };
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(overview.image().pixel(x, y), expected[y / 2][x / 2]) << x << "," << y;
    }
}

TEST_F(OverviewOfSmallMap, FollowsTheChangedCellsOnly)
{
    overview.draw(grid, colours, 1);
    const QImage before = overview.image();
    grid.at(2, 1).terrain = 4;
    grid.at(2, 1).kind = OpenLand;
    // Only cell (2, 1) is reported below, so (0, 0) must keep the colour it was drawn with.
    grid.at(0, 0).terrain = 7;  // changed, but not reported: stays as drawn
    MapChanges redraw;
    redraw.add({2, 1});
    overview.follow(grid, colours, redraw);
    EXPECT_EQ(overview.image().pixel(2, 1), BandedGroundColour(4));
    EXPECT_EQ(overview.image().pixel(0, 0), before.pixel(0, 0));

    MapChanges block;
    // An area names every cell it covers, here only (0, 0).
    block.addArea(QRect(0, 0, 1, 1));
    overview.follow(grid, colours, block);
    EXPECT_EQ(overview.image().pixel(0, 0), BandedGroundColour(7));
}

TEST_F(OverviewOfSmallMap, VillagesAreMarkedInTheirTribesColourAndTheMarkFollowsThem)
{
    // At every scale the mark is a dark-edged square of the tribe's colour
    // about the cell's middle, a pixel wider than two cells.
    MapGrid map(7, 7, OceanTile);
    map.at(3, 3).tribe = 4;
    for (int scale = 1; scale <= MostOverviewPixelsPerCell; ++scale) {
        overview.draw(map, colours, scale);
        const QRect mark = VillageMarker(3, 3, scale);
        // At each scale the mark is 2 * scale + 1 pixels wide, with dark corners and the tribe's
        // colour at its centre, and the pixel just off its top-left corner is ocean.
        EXPECT_EQ(mark.size(), QSize(2 * scale + 1, 2 * scale + 1));
        EXPECT_TRUE(mark.contains(QRect(3 * scale, 3 * scale, scale, scale).center()));
        const QImage& image = overview.image();
        EXPECT_EQ(image.pixel(mark.topLeft()), VillageMarkerEdge) << scale;
        EXPECT_EQ(image.pixel(mark.bottomRight()), VillageMarkerEdge) << scale;
        EXPECT_EQ(image.pixel(mark.center()), tribeColours[4]) << scale;
        EXPECT_EQ(image.pixel(mark.topLeft() - QPoint(1, 1)), image.pixel(0, 0)) << scale;
    }

    // Moved to a diagonal neighbour, the mark leaves no trace where it was.
    overview.draw(map, colours, 4);
    // The same map drawn with no village at scale 4, to compare with after the move.
    const QImage empty = [&] {
        OverviewImage plain;
        plain.draw(MapGrid(7, 7, OceanTile), colours, 4);
        return plain.image();
    }();
    map.at(3, 3).tribe = 0;
    map.at(4, 4).tribe = 2;
    // Both the old cell and the new one are reported. At scale 4 the mark is 9 pixels across on a
    // 4 pixel cell, so it reaches into neighbouring cells, and every pixel outside the new mark
    // must match the map with no village.
    MapChanges moved;
    moved.add({3, 3});
    moved.add({4, 4});
    overview.follow(map, colours, moved);
    const QRect now = VillageMarker(4, 4, 4);
    for (int y = 0; y < empty.height(); ++y) {
        for (int x = 0; x < empty.width(); ++x) {
            if (!now.contains(x, y)) {
                ASSERT_EQ(overview.image().pixel(x, y), empty.pixel(x, y)) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(overview.image().pixel(now.center()), tribeColours[2]);
}

TEST_F(OverviewOfSmallMap, AWholeNewMapOfAnotherSizeIsDrawnAfresh)
{
    overview.draw(grid, colours, 3);
    const MapGrid larger(5, 4, Tile{.terrain = 1});
    // follow with no changes on a map of another size redraws all of it, keeping scale 3, so 5 x 4
    // cells give 15 x 12 pixels.
    overview.follow(larger, colours, MapChanges{});
    EXPECT_EQ(overview.image().size(), QSize(15, 12));
    EXPECT_EQ(overview.image().pixel(14, 11), BandedGroundColour(1));
}

}  // namespace
}  // namespace arvenna

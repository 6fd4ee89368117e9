#include "analysis/MapRegions.h"
#include "analysis/MapStatistics.h"

#include "SketchedMap.h"

#include <gtest/gtest.h>

namespace arvenna {
namespace {

using testing::Rows;
using testing::Sketch;

// Three islands: a ring of 8 cells round a lake of one, a square of 4 and a
// block of 6; the sea around them, a sea lane in it.
const Rows ThreeIslands = {
    "..........",  //
    ".###...##.",  //
    ".#.#...##.",  //
    ".###......",  //
    "..........",  //
    ".###......",  //
    ".###...~..",  //
    "..........",
};

TEST(MapRegions, ThreeIslandsAndALake)
{
    const MapRegions regions = FindRegions(Sketch(ThreeIslands).grid);
    // Numbered in map order of their first cells; ranked by size within their kind.
    const std::vector<MapRegion> expected = {
        {RegionKind::Sea, 0, 61, 1},          {RegionKind::Land, 1 * 10 + 1, 8, 1},
        {RegionKind::Land, 1 * 10 + 7, 4, 3}, {RegionKind::Lake, 2 * 10 + 2, 1, 1},
        {RegionKind::Land, 5 * 10 + 1, 6, 2},
    };
    EXPECT_EQ(regions.regions, expected);
    EXPECT_EQ(regions.count(RegionKind::Land), 3);
    EXPECT_EQ(regions.count(RegionKind::Lake), 1);
    EXPECT_EQ(regions.largest(RegionKind::Land, 2), (std::vector<std::int32_t>{1, 4}));
    EXPECT_EQ(regions.regionAt({2, 2}), 3);
    EXPECT_EQ(regions.regionAt({3, 3}), 1);
    EXPECT_EQ(regions.regionAt({7, 6}), 0);  // the sea lane is sea
}

TEST(MapRegions, WhatJoinsAndWhatParts)
{
    struct Case {
        const char* what;
        Rows map;
        int landmasses, seas, lakes;
    };
    const Case cases[] = {
        {"cells touching at a corner are apart", {"....", ".#..", "..#.", "...."}, 2, 1, 0},
        {"water reaching the edge across arctic is sea", {"aaaa", "a#.a", "a##a", "aaaa"}, 1, 1, 0},
        {"water closed in by land is a lake, arctic beyond it or not",
         {"aaaaa", "a###a", "a#.#a", "a###a", "aaaaa"},
         1,
         0,
         1},
        {"a lake with an island in it", {"#####", "#...#", "#.#.#", "#...#", "#####"}, 2, 0, 1},
        {"undrawable terrain is water", {"#####", "#u..#", "#####"}, 1, 0, 1},
        {"all arctic: no region at all", {"aa", "aa"}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const MapRegions regions = FindRegions(Sketch(c.map).grid);
        EXPECT_EQ(regions.count(RegionKind::Land), c.landmasses) << c.what;
        EXPECT_EQ(regions.count(RegionKind::Sea), c.seas) << c.what;
        EXPECT_EQ(regions.count(RegionKind::Lake), c.lakes) << c.what;
    }
}

TEST(MapStatistics, CountsEveryFigureOfTheIslands)
{
    // The three islands with overlays, two villages, arctic and an undrawable cell.
    const testing::SketchedMap map = Sketch({
        "..........",  //
        ".1f#...##.",  //
        ".#.#...#3.",  //
        ".##m......",  //
        "..........",  //
        ".r#h......",  //
        ".#Rg...~..",  //
        "u........a",
    });
    const MapStatistics figures = CountMap(map.grid, map.villages);
    EXPECT_EQ(figures.cells, 80);
    std::array<long long, 11> grounds{};
    grounds[2] = 17;  // plains, forested or not
    grounds[4] = 1;   // grassland
    grounds[8] = 1;   // arctic
    grounds[9] = 59;  // ocean
    grounds[10] = 1;  // sea lane
    EXPECT_EQ(figures.grounds, grounds);
    EXPECT_EQ(figures.undrawable, 1);
    EXPECT_EQ(figures.forests, 1);
    EXPECT_EQ(figures.hills, 1);
    EXPECT_EQ(figures.mountains, 1);
    EXPECT_EQ(figures.minorRivers, 1);
    EXPECT_EQ(figures.majorRivers, 1);
    EXPECT_EQ(figures.land, 18);
    EXPECT_EQ(figures.water, 61);  // ocean, sea lane and undrawable; arctic is neither
    EXPECT_EQ(figures.seaLanes, 1);
    // The ring: 12 sides to the sea and 4 to the lake; the square 8; the block 10.
    EXPECT_EQ(figures.coastLength, 34);
    EXPECT_EQ(figures.landmasses, 3);
    EXPECT_EQ(figures.largestLandmasses, (std::vector<int>{8, 6, 4}));
    EXPECT_EQ(figures.lakes, 1);
    EXPECT_EQ(figures.villages, 2);
    EXPECT_EQ(figures.villagesByTribe[1], 1);
    EXPECT_EQ(figures.villagesByTribe[3], 1);
    EXPECT_EQ(figures.villageLimit, 84);
    EXPECT_DOUBLE_EQ(Percent(figures.land, figures.cells), 22.5);
    EXPECT_DOUBLE_EQ(Percent(1, 0), 0.0);
}

TEST(MapStatistics, ShowsOnlyTheFiveLargestLandmasses)
{
    const MapStatistics figures = CountMap(Sketch({"#.##.###.####.#####.######"}).grid, {});
    EXPECT_EQ(figures.landmasses, 6);
    EXPECT_EQ(figures.largestLandmasses, (std::vector<int>{6, 5, 4, 3, 2}));
    EXPECT_EQ(figures.coastLength, 10);
}

}  // namespace
}  // namespace arvenna

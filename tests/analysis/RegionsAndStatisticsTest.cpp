/*
 * Checks region finding and map statistics on character-sketched maps. FindRegions is compared
 * with hand-worked expectations (kinds, first cells, sizes, ranks and lookups). It is also
 * compared, on 60 seeded random maps, with RegionsCellByCell, a plain breadth-first reference kept
 * in this file. CountMap is then checked figure by figure on a sketched map with overlays,
 * villages, arctic and an undrawable cell, and on a single row of six landmasses.
 */
#include "analysis/MapRegions.h"
#include "analysis/MapStatistics.h"

#include "SketchedMap.h"
#include "core/CellNeighbours.h"

#include <gtest/gtest.h>

#include <random>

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
    // The map is 10 wide, so a first cell is y * 10 + x: the ring starts at 11, the square at 17,
    // the lake at 22 and the block at 51. The sea's 61 cells are the 80 cells less 18 of land and
    // the one lake cell, so the sea lane counts as sea. The last figure is the rank by size within
    // the kind: ring 8 first, block 6 second, square 4 third.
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
    // The ids of the two largest landmasses, largest first: the ring (id 1) and the block (id 4).
    EXPECT_EQ(regions.largest(RegionKind::Land, 2), (std::vector<std::int32_t>{1, 4}));
    // (2,2) is the lake inside the ring, id 3; (3,3) below is a ring cell, id 1.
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
    // The first case shows that neighbours are only the four cells sharing a side. Arctic is
    // neither land nor water: it joins no region, yet water that reaches the map edge through it
    // is still sea.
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

// The regions found cell by cell, breadth first: slow and plain.
MapRegions RegionsCellByCell(const MapGrid& grid)
{
    const int width = grid.width();
    const int height = grid.height();
    const std::vector<Tile>& cells = grid.cells();
    // Marks each non-land cell, arctic included, that the border reaches through non-land cells; a
    // water region touching any marked cell is sea.
    std::vector<bool> open(cells.size());
    std::vector<int> queue;
    const auto reach = [&](int i) {
        if (!open[i] && !IsLand(cells[i])) {
            open[i] = true;
            queue.push_back(i);
        }
    };
    // Seeds the flood with every non-land cell on the map's border.
    for (int i = 0; i < width * height; ++i) {
        if (i % width == 0 || i % width == width - 1 || i / width == 0 || i / width == height - 1)
            reach(i);
    }
    // The queue grows while it is read, so it is walked by index: push_back may reallocate, which
    // would invalidate an iterator.
    for (std::size_t head = 0; head < queue.size(); ++head)
        ForEachNeighbour(width, height, queue[head], reach);
    MapRegions regions;
    regions.width = width;
    regions.height = height;
    // Cells that are neither land nor open water, such as arctic, keep NoRegion.
    regions.of.assign(cells.size(), MapRegions::NoRegion);
    for (int start = 0; start < width * height; ++start) {
        const bool land = IsLand(cells[start]);
        if (regions.of[start] != MapRegions::NoRegion || (!land && !IsOpenWater(cells[start])))
            continue;
        // Ids are handed out in row-major scan order, so regions are numbered by their first cell;
        // the test below requires FindRegions to match this numbering exactly.
        const auto id = static_cast<std::int32_t>(regions.regions.size());
        bool sea = false;
        queue.assign(1, start);
        regions.of[start] = id;
        for (std::size_t head = 0; head < queue.size(); ++head) {
            // One marked cell is enough to make the whole water region sea; none makes it a lake,
            // as with the enclosed cell of the ring.
            sea = sea || open[queue[head]];
            // Land floods only into land and open water only into open water, so arctic bounds a
            // water region even though the border flood passes through it.
            ForEachNeighbour(width, height, queue[head], [&](int next) {
                if (regions.of[next] == MapRegions::NoRegion
                    && (land ? IsLand(cells[next]) : IsOpenWater(cells[next]))) {
                    regions.of[next] = id;
                    queue.push_back(next);
                }
            });
        }
        // The queue holds just this region's cells, so its size is the cell count. The rank is
        // left 0 and is not compared below.
        regions.regions.push_back({land ? RegionKind::Land : sea ? RegionKind::Sea : RegionKind::Lake, start,
                                   static_cast<int>(queue.size()), 0});
    }
    return regions;
}

TEST(MapRegions, RunByRunAsCellByCellOnRandomMaps)
{
    // Fixed seed: the same 60 maps on every run, from 1 x 1 up to 40 x 40, including one-cell-wide
    // strips.
    std::mt19937 random(11);
    for (int round = 0; round < 60; ++round) {
        const int width = 1 + static_cast<int>(random() % 40);
        const int height = 1 + static_cast<int>(random() % 40);
        const unsigned land = random() % 100;
        const unsigned arctic = random() % 30;
        MapGrid grid(width, height);
        for (Tile& t : grid.cells()) {
            const unsigned roll = random() % 100;
            // With land L and arctic A percent, a roll below L gives plains, below L + A arctic,
            // else ocean; e.g. L = 30, A = 10: rolls 0..29 plains, 30..39 arctic, 40..99 ocean.
            t = roll < land ? Tile{.terrain = 2} : roll < land + arctic ? Tile{.terrain = Arctic, .kind = SpecialTerrain}
                                                                         : OceanTile;
        }
        const MapRegions expected = RegionsCellByCell(grid);
        const MapRegions found = FindRegions(grid);
        // ASSERT ends the test at the first map whose labelling differs.
        ASSERT_EQ(found.of, expected.of) << "round " << round;
        ASSERT_EQ(found.regions.size(), expected.regions.size()) << "round " << round;
        // Ranks are not compared, since the reference leaves them 0.
        for (std::size_t r = 0; r < found.regions.size(); ++r) {
            EXPECT_EQ(found.regions[r].kind, expected.regions[r].kind) << "round " << round << ", region " << r;
            EXPECT_EQ(found.regions[r].firstCell, expected.regions[r].firstCell) << "round " << round;
            EXPECT_EQ(found.regions[r].cells, expected.regions[r].cells) << "round " << round;
        }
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
    // Indexed by terrain number; every terrain not set here must count zero.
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
    // 18 land cells of 80 is 22.5 percent; a zero total gives 0 rather than dividing by zero.
    EXPECT_DOUBLE_EQ(Percent(figures.land, figures.cells), 22.5);
    EXPECT_DOUBLE_EQ(Percent(1, 0), 0.0);
}

TEST(MapStatistics, ShowsOnlyTheFiveLargestLandmasses)
{
    // Land runs of 1 to 6 cells parted by single ocean cells: six landmasses, of which only the
    // five largest are listed.
    const MapStatistics figures = CountMap(Sketch({"#.##.###.####.#####.######"}).grid, {});
    EXPECT_EQ(figures.landmasses, 6);
    EXPECT_EQ(figures.largestLandmasses, (std::vector<int>{6, 5, 4, 3, 2}));
    // Each of the five ocean gaps has land on both sides, 2 sides each, 10 in all; the map edge at
    // both ends and above and below adds nothing.
    EXPECT_EQ(figures.coastLength, 10);
}

}  // namespace
}  // namespace arvenna

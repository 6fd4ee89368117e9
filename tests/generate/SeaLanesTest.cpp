#include "MapProperties.h"

#include "analysis/WholeMapCheck.h"
#include "generate/DrawnLines.h"
#include "generate/SeaLanes.h"
#include "generate/Seas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace arvenna {
namespace {

// A map drawn in text: '.' ocean, 'a' arctic, '#' land, 'v' land with a village of tribe 1.
MapGrid MapOf(const std::vector<std::string>& rows)
{
    MapGrid grid(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), OceanTile);
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x) {
            const char c = rows[y][x];
            if (c == 'a')
                grid.at(x, y) = Tile{.terrain = Arctic, .kind = SpecialTerrain};
            else if (c == '#' || c == 'v')
                grid.at(x, y) = Tile{.terrain = 2, .kind = OpenLand, .tribe = std::uint8_t(c == 'v' ? 1 : 0)};
        }
    }
    return grid;
}

VillageList VillagesOf(const MapGrid& grid)
{
    VillageList villages;
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x) {
            if (grid.at(x, y).tribe)
                villages.push_back({grid.at(x, y).tribe, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)});
        }
    }
    return villages;
}

bool IsLane(const Tile& tile)
{
    return tile.kind == SpecialTerrain && tile.terrain == SeaLane;
}

// A ring of land round a lake with an island in it in the west sea, a
// neck of land from pole to pole between the west sea and the east one,
// and an island in the east sea.
const std::vector<std::string> TwoSeas = {
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaa", "................#...........", "..#######.......#...........",
    "..#.....#.......#...........", "..#..v..#.......#.......##..", "..#.....#.......#.......#v..",
    "..v######.......#...........", "................#...........", "................#...........",
    "................#...........", "................#...........", "aaaaaaaaaaaaaaaaaaaaaaaaaaaa",
};

TEST(Seas, ShipsReachTheLandThatASeaWashesButNotALakesIsland)
{
    const MapGrid grid = MapOf(TwoSeas);
    const Seas seas = FindSeas(grid);
    const auto body = [&](int x, int y) { return seas.body[y * grid.width() + x]; };
    EXPECT_EQ(seas.openShore, 2);
    EXPECT_TRUE(seas.navigable[body(0, 1)]);
    EXPECT_TRUE(seas.navigable[body(20, 1)]);
    EXPECT_NE(body(0, 1), body(20, 1)) << "the neck parts the seas";
    EXPECT_FALSE(seas.navigable[body(3, 3)]) << "a lake";

    const std::vector<std::uint8_t> reachable = LandShipsCanReach(grid, seas);
    const auto reached = [&](int x, int y) { return reachable[y * grid.width() + x] != 0; };
    EXPECT_FALSE(reached(5, 4)) << "the island in the lake";
    EXPECT_TRUE(reached(2, 6));
    EXPECT_TRUE(reached(16, 5));
    EXPECT_TRUE(reached(25, 5));
    EXPECT_FALSE(reached(3, 3)) << "water";
}

// On a map whose seas hold no cell two steps off every shore, any cell of
// a sea will do for a lane.
TEST(Seas, ASmallSeaWithoutOpenWaterTakesALaneBesideTheShore)
{
    const MapGrid grid = MapOf({
        "aaaaaaa",
        "#.#.#v#",
        "#.#...#",
        "aaaaaaa",
    });
    const Seas seas = FindSeas(grid);
    EXPECT_EQ(seas.openShore, 1);
    EXPECT_TRUE(seas.isOpenSea(1 * grid.width() + 3));
}

// Every landmass that holds a village gets a lane on a sea that washes it,
// the lanes lie on the open sea, and the check finds nothing to warn of
// (the map itself is smaller than the game's).
TEST(SeaLanes, EveryVillageIsWithinTheLanesReachAndNoLaneIsOnALake)
{
    MapGrid grid = MapOf(TwoSeas);
    grid.at(5, 4).tribe = 0;  // no village where no ship can come
    const MapGrid before = grid;
    const Seas seas = FindSeas(grid);
    LaySeaLanes(grid, seas, 7, SymmetryGroup(MapSymmetry::None, grid.width(), grid.height()));
    const VillageList villages = VillagesOf(grid);
    const std::vector<MapProblem> problems = CheckWholeMap(
        {.grid = grid, .villages = villages, .villageFileFound = true, .droppedLines = {}}, TerrainCatalog{});
    EXPECT_EQ(CountOf(problems, ProblemSeverity::Warning), 0u) << testing::ProblemLines(problems);
    int lanes = 0;
    for (int i = 0; i < static_cast<int>(grid.cells().size()); ++i) {
        if (!IsLane(grid.cells()[i])) {
            EXPECT_EQ(grid.cells()[i], before.cells()[i]) << "only lanes change";
            continue;
        }
        ++lanes;
        EXPECT_TRUE(seas.isOpenSea(i)) << i % grid.width() << "," << i / grid.width();
    }
    EXPECT_GT(lanes, 0);
}

// A straight route over open water comes back as a hand draws it: from its
// first cell to its last, cells joined side by side on the open sea, in
// waves across its way rather than along one row; where the channel leaves
// one row of open water, it keeps to that row.
TEST(SeaLanes, ARouteIsDrawnInWavesWhereTheSeaHasRoom)
{
    std::vector<std::string> open(21, std::string(64, '.'));
    open.front() = open.back() = std::string(64, 'a');
    std::vector<std::string> channel = open;
    for (int y = 1; y < 20; ++y) {
        if (y < 9 || y > 11)
            channel[y] = std::string(64, '#');
    }
    std::vector<int> straight;
    for (int x = 2; x < 62; ++x)
        straight.push_back(10 * 64 + x);
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        const MapGrid grid = MapOf(open);
        const Seas seas = FindSeas(grid);
        Random random(seed);
        const std::vector<int> drawn = DrawnRoute(straight, 64, 21, seas, random);
        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(drawn.front(), straight.front());
        EXPECT_EQ(drawn.back(), straight.back());
        int longestRow = 0, run = 0, top = 21, bottom = 0;
        for (std::size_t k = 0; k < drawn.size(); ++k) {
            EXPECT_TRUE(seas.isOpenSea(drawn[k]));
            if (k > 0) {
                const int step = std::abs(drawn[k] - drawn[k - 1]);
                EXPECT_TRUE(step == 1 || step == 64) << "a step across a corner";
                run = drawn[k] / 64 == drawn[k - 1] / 64 ? run + 1 : 1;
            }
            longestRow = std::max(longestRow, run);
            top = std::min(top, drawn[k] / 64);
            bottom = std::max(bottom, drawn[k] / 64);
        }
        EXPECT_GE(bottom - top, 3);
        EXPECT_LE(longestRow, 12);

        const MapGrid narrow = MapOf(channel);
        const Seas narrowSeas = FindSeas(narrow);
        EXPECT_EQ(DrawnRoute(straight, 64, 21, narrowSeas, random), straight);
    }
}

}  // namespace
}  // namespace arvenna

#include "generate/Fairness.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace arvenna {
namespace {

long long SquaredDistance(int a, int b, int width)
{
    const long long dx = a % width - b % width;
    const long long dy = a / width - b / width;
    return dx * dx + dy * dy;
}

// The distance transform against a search of every village, on maps of few
// and of many villages, with villages on the edges and in clumps.
TEST(NearestVillage, IsTheNearestByStraightLine)
{
    std::mt19937 numbers(5);
    for (const auto& [width, height, villages] :
         {std::tuple{1, 1, 1}, {7, 1, 2}, {1, 9, 3}, {23, 17, 1}, {23, 17, 5}, {40, 31, 60}, {16, 16, 200}}) {
        MapGrid grid(width, height);
        std::vector<int> placed;
        for (int v = 0; v < villages; ++v) {
            const int cell = static_cast<int>(numbers() % grid.cells().size());
            grid.cells()[cell].tribe = static_cast<std::uint8_t>(1 + numbers() % TribeCount);
            placed.push_back(cell);
        }
        const std::vector<int> nearest = NearestVillageCells(grid);
        ASSERT_EQ(nearest.size(), grid.cells().size());
        for (int cell = 0; cell < static_cast<int>(grid.cells().size()); ++cell) {
            long long best = std::numeric_limits<long long>::max();
            for (int village : placed)
                best = std::min(best, SquaredDistance(cell, village, width));
            ASSERT_GE(nearest[cell], 0);
            ASSERT_NE(grid.cells()[nearest[cell]].tribe, 0);
            ASSERT_EQ(SquaredDistance(cell, nearest[cell], width), best) << width << "x" << height << " cell " << cell;
        }
    }
    EXPECT_EQ(NearestVillageCells(MapGrid(4, 3)), std::vector<int>(12, -1));
}

TEST(HomeLand, CountsTheLandNearestEachTribesVillages)
{
    // Two villages on a strip of land, with mountains and ocean on it.
    MapGrid grid(9, 1, Tile{.terrain = 2});
    grid.at(0, 0).tribe = 2;
    grid.at(7, 0).tribe = 5;
    grid.at(2, 0).hills = true;
    grid.at(2, 0).major = 1;
    grid.at(6, 0) = OceanTile;
    const HomeLands lands = HomeLandsNearestVillages(grid);
    EXPECT_EQ(lands[2], (HomeLand{4, 3}));  // cells 0..3, the mountains at 2 hold no village
    EXPECT_EQ(lands[5], (HomeLand{4, 4}));  // cells 4, 5, 7 and 8
    EXPECT_EQ(lands[1], HomeLand{});
}

TEST(FairStart, TheWarningNamesTheTribesThatGotLessOrMore)
{
    TerrainCatalog names;
    names.tribes[2].name = QStringLiteral("Oskeli");
    FairStart fairness;
    fairness.villagesAsked = 5;
    for (int tribe = 1; tribe <= TribeCount; ++tribe) {
        fairness.homeLand[tribe] = {100, 90};
        fairness.villages[tribe] = 5;
        fairness.home[tribe] = tribe;
    }
    EXPECT_TRUE(FairStartWarning(fairness, names).isEmpty());
    EXPECT_TRUE(IsFair(fairness));

    fairness.homeLand[2] = {80, 70};  // the means: 100 of land, 92.5 of village ground
    fairness.homeLand[6] = {120, 130};
    fairness.villages[3] = 4;
    fairness.villages[7] = 2;
    fairness.smallHomeIsland[8] = true;
    EXPECT_FALSE(IsFair(fairness));
    EXPECT_EQ(FairStartWarning(fairness, names).toStdString(),
              "Not every tribe starts even: Oskeli got less land than the others (more than 15 % below the mean "
              "of 100 cells of land, 93 of village ground). tribe 6 got more land than the others (more than 15 % "
              "above the mean of 100 cells of land, 93 of village ground). tribe 3 and tribe 7 got fewer villages "
              "than the 5 asked (4 and 2). tribe 8 starts on a small island.");

    fairness.villagesAsked = 0;  // no villages asked: no tribe to be fair to
    EXPECT_TRUE(FairStartWarning(fairness, names).isEmpty());
}

// With fewer tribes the mean is theirs alone, and the tribes that take no
// part (no land, no villages) are not named.
TEST(FairStart, JudgesOnlyTheTribesThatTakePart)
{
    FairStart fairness;
    fairness.villagesAsked = 3;
    fairness.tribes = TribeSet{};
    for (int tribe : {2, 5, 7}) {
        fairness.tribes.insert(tribe);
        fairness.homeLand[tribe] = {300, 280};
        fairness.villages[tribe] = 3;
        fairness.home[tribe] = tribe;
    }
    fairness.smallHomeIsland[1] = true;  // of a tribe that takes no part
    EXPECT_TRUE(FairStartWarning(fairness, TerrainCatalog{}).isEmpty());

    fairness.homeLand[5] = {200, 180};  // the means: 267 of land, 247 of village ground
    EXPECT_EQ(FairStartWarning(fairness, TerrainCatalog{}).toStdString(),
              "Not every tribe starts even: tribe 5 got less land than the others (more than 15 % below the mean of "
              "267 cells of land, 247 of village ground).");
}

}  // namespace
}  // namespace arvenna

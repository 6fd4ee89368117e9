#include "analysis/SeaLaneDistances.h"
#include "analysis/OverlayTexts.h"

#include "SketchedMap.h"

#include <gtest/gtest.h>

namespace arvenna {
namespace {

using testing::Sketch;

constexpr int N = SeaLaneDistances::NotReached;

TEST(SeaLaneDistances, StepsThroughWaterToEveryWaterAndCoastCell)
{
    // Two sea lanes top left; arctic in the way; a block of land with a lake
    // in it and cells inland.
    const testing::SketchedMap map = Sketch({
        "~~....",  //
        "...a..",  //
        ".####.",  //
        ".####.",  //
        ".##.#.",  //
        ".####.",
    });
    const std::vector<std::vector<int>> expected = {
        {0, 0, 1, 2, 3, 4},  // along the top row
        {1, 1, 2, N, 4, 5},  // arctic is no water
        {2, 2, 3, N, 5, 6},  // land beside the arctic only is no coast
        {3, 4, N, N, 8, 7},  // inland, and land beside the lake only
        {4, 5, N, N, 9, 8},  // the lake no ship reaches
        {5, 6, N, N, 10, 9},
    };
    const SeaLaneDistances sailing = FindSeaLaneDistances(map.grid);
    for (int y = 0; y < 6; ++y) {
        std::vector<int> row;
        for (int x = 0; x < 6; ++x)
            row.push_back(sailing.stepsAt({x, y}));
        EXPECT_EQ(row, expected[y]) << "row " << y;
    }
    EXPECT_EQ(SeaLaneText(sailing, map.grid, {4, 4}), QStringLiteral("9 cells from the nearest sea lane"));
    EXPECT_EQ(SeaLaneText(sailing, map.grid, {3, 4}), QStringLiteral("No ship from a sea lane reaches this cell"));
    EXPECT_EQ(SeaLaneText(sailing, map.grid, {2, 3}), QString());  // inland
}

TEST(SeaLaneDistances, AMapWithoutSeaLanesReachesNothing)
{
    const SeaLaneDistances sailing = FindSeaLaneDistances(Sketch({"..#", "..."}).grid);
    EXPECT_TRUE(std::all_of(sailing.steps.begin(), sailing.steps.end(), [](int s) { return s == N; }));
}

TEST(SeaLaneDistances, Bands)
{
    const std::pair<int, int> cases[] = {
        {N, NoSeaLaneBand}, {0, 0}, {1, 1}, {3, 1}, {4, 2}, {6, 2}, {7, 3}, {15, 5}, {16, 6}, {500, 6}};
    for (const auto& [steps, band] : cases)
        EXPECT_EQ(SeaLaneBand(steps), band) << steps;
    EXPECT_EQ(SeaLaneBandText(0), QStringLiteral("0"));
    EXPECT_EQ(SeaLaneBandText(1), QStringLiteral("1-3"));
    EXPECT_EQ(SeaLaneBandText(5), QStringLiteral("13-15"));
    EXPECT_EQ(SeaLaneBandText(6), QStringLiteral("16+"));
}

}  // namespace
}  // namespace arvenna

/*
 * Tests FindTribeLands: each land cell goes to the tribe whose village is nearest in steps over
 * land, cells tied between tribes are shared, and land no village reaches has no holder. Drawn
 * turns the result into character rows so whole maps compare at once. A second test checks the
 * cell counts and step distances.
 */
#include "analysis/TribeLands.h"

#include "SketchedMap.h"

#include <gtest/gtest.h>

namespace arvenna {
namespace {

using testing::Rows;
using testing::Sketch;

// Each cell's holder: '.' not land, '-' land no village reaches, 'S' shared,
// else the tribe's digit.
Rows Drawn(const MapGrid& grid, const TribeLands& lands)
{
    // Rows start as '.', and only land cells are overwritten, so water keeps '.' whatever its
    // holder.
    Rows rows(grid.height(), std::string(grid.width(), '.'));
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x) {
            if (!IsLand(grid.at(x, y)))
                continue;
            const std::uint8_t holder = lands.holderAt({x, y});
            rows[y][x] = holder == NoTribeLand ? '-' : holder == SharedLand ? 'S' : char('0' + holder);
        }
    }
    return rows;
}

// Tribes 1 and 2 on one landmass; tribe 3 on an island beside it; an island
// without a village.
const Rows TwoTribesAndTwoIslands = {
    "..........",  //
    ".1####....",  //
    ".#####..#.",  //
    ".####2..#.",  //
    "..........",  //
    "..3#......",  //
};

TEST(TribeLands, NearestVillageOverLandWithTiesSharedAndUnreachedLandPlain)
{
    struct Case {
        const char* what;
        Rows map;
        Rows expected;
    };
    const Case cases[] = {
        {"a tie along the diagonal between two tribes; tribe 3's island holds only itself, though "
         "nearer in a straight line; an island without a village stays plain",
         TwoTribesAndTwoIslands,
         {
             "..........",  //
             ".111S2....",  //
             ".11S22..-.",  //
             ".1S222..-.",  //
             "..........",  //
             "..33......",  //
         }},
        {"equally near villages of one tribe share nothing", {".1#1.", "....."}, {".111.", "....."}},
        {"a tie passes on to the land beyond it", {"1#2", ".#.", "###"}, {"1S2", ".S.", "SSS"}},
        {"round a bay", {"1.2", "#.#", "###"}, {"1.2", "1.2", "1S2"}},
    };
    for (const Case& c : cases) {
        const testing::SketchedMap map = Sketch(c.map);
        const TribeLands lands = FindTribeLands(map.grid);
        EXPECT_EQ(Drawn(map.grid, lands), c.expected) << c.what;
    }
    testing::SketchedMap water = Sketch({"#.", "#."});
    // Only the tile gets the tribe; no village list is needed, as FindTribeLands takes the grid
    // alone.
    water.grid.at(1, 0).tribe = 4;  // a village the file put on ocean holds nothing
    EXPECT_EQ(Drawn(water.grid, FindTribeLands(water.grid)), (Rows{"-.", "-."}));
}

TEST(TribeLands, CountsTheLandOfEachHolderAndTheSteps)
{
    const testing::SketchedMap map = Sketch(TwoTribesAndTwoIslands);
    const TribeLands lands = FindTribeLands(map.grid);
    // Counted from the first case's drawing: 6 cells of tribe 1, 6 of tribe 2, 2 of tribe 3, 3
    // shared, and the 2 cells of the island without a village.
    EXPECT_EQ(lands.cells[1], 6);
    EXPECT_EQ(lands.cells[2], 6);
    EXPECT_EQ(lands.cells[3], 2);
    EXPECT_EQ(lands.cells[SharedLand], 3);
    EXPECT_EQ(lands.cells[NoTribeLand], 2);
    // (3,2) is 2 + 1 = 3 steps from the village at (1,1) and 1 + 2 = 3 steps from (5,3): a tie,
    // drawn as 'S'.
    EXPECT_EQ(lands.stepsAt({3, 2}), 3);
    EXPECT_EQ(lands.stepsAt({5, 3}), 0);
    // The island without a village and an ocean cell both report NotReached.
    EXPECT_EQ(lands.stepsAt({8, 2}), TribeLands::NotReached);
    EXPECT_EQ(lands.stepsAt({0, 0}), TribeLands::NotReached);
}

}  // namespace
}  // namespace arvenna

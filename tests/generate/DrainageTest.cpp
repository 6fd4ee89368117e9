#include "generate/Rivers.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace arvenna {
namespace {

// Land rising gently from the sea in the west, with a closed hollow in its
// middle that has to fill before it drains.
struct Slope {
    static constexpr int Width = 40;
    static constexpr int Height = 14;
    MapGrid grid{Width, Height, Tile{.terrain = 2}};
    std::vector<std::int32_t> ground = std::vector<std::int32_t>(Width * Height);

    Slope()
    {
        for (int y = 0; y < Height; ++y) {
            grid.at(0, y) = OceanTile;
            for (int x = 0; x < Width; ++x) {
                const int hollow = std::max(0, 5 - std::abs(x - 25) - std::abs(y - 7)) * 900;
                ground[y * Width + x] = 1000 + x * 400 - hollow;
            }
        }
    }
};

// Every land cell drains to the sea, never uphill, and no way down runs
// more than five cells in a straight line where the land lets it turn.
TEST(Drainage, EveryCellRunsDownToTheSeaAndBendsOnAnEvenSlope)
{
    const Slope slope;
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        const Drainage drainage = DrainLand(slope.grid, slope.ground, seed);
        for (int start = 0; start < Slope::Width * Slope::Height; ++start) {
            if (!IsLand(slope.grid.cells()[start]))
                continue;
            EXPECT_GE(drainage.level[start], slope.ground[start]);
            int cell = start;
            int steps = 0;
            int lastStep = 0;  // none yet
            int straight = 1;
            for (; IsLand(slope.grid.cells()[cell]); ++steps) {
                const int down = drainage.down[cell];
                ASSERT_GE(down, 0) << "cell " << start << " drains nowhere";
                ASSERT_LE(drainage.level[down], drainage.level[cell]) << "uphill from " << cell;
                ASSERT_LT(steps, Slope::Width * Slope::Height) << "a loop from " << start;
                // A river's cells in a line: its steps over land in one direction, and one more.
                const int step = down - cell;
                straight = step == lastStep ? straight + 1 : 1;
                lastStep = step;
                if (IsLand(slope.grid.cells()[down])) {
                    EXPECT_LE(straight + 1, LongestStraightRiver) << "from " << start << " at " << cell;
                }
                cell = down;
            }
        }
    }
}

}  // namespace
}  // namespace arvenna

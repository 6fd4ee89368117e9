#include "core/VillageList.h"

#include <gtest/gtest.h>

namespace arvenna {
namespace {

// Places a village on the grid the way the editor does: the cell names its entry.
void Place(VillageList& villages, MapGrid& grid, int tribe, int x, int y)
{
    Tile& cell = grid.at(x, y);
    cell.tribe = static_cast<std::uint8_t>(tribe);
    cell.villageIndex = AppendVillage(villages, {static_cast<std::uint8_t>(tribe), static_cast<std::int16_t>(x),
                                                 static_cast<std::int16_t>(y)});
}

TEST(VillageList, RemovingTheFirstOfThreeKeepsEveryCellInStep)
{
    MapGrid grid(4, 4);
    VillageList villages;
    Place(villages, grid, 1, 0, 0);
    Place(villages, grid, 2, 1, 1);
    Place(villages, grid, 3, 2, 2);

    RemoveVillageEntry(villages, grid, 0);

    ASSERT_EQ(villages.size(), 2u);
    EXPECT_EQ(villages[0], (Village{2, 1, 1}));
    EXPECT_EQ(villages[1], (Village{3, 2, 2}));
    EXPECT_EQ(grid.at(1, 1).villageIndex, 0);
    EXPECT_EQ(grid.at(2, 2).villageIndex, 1);
}

TEST(VillageList, EntriesThatMarkNoCellMoveWithoutTouchingCells)
{
    MapGrid grid(4, 4);
    VillageList villages;
    Place(villages, grid, 1, 0, 0);
    AppendVillage(villages, {2, 9, 9});  // outside the map
    Place(villages, grid, 3, 1, 0);
    AppendVillage(villages, {4, 1, 0});  // names a cell that another entry took
    grid.at(1, 0).villageIndex = 3;
    grid.at(1, 0).tribe = 4;

    RemoveVillageEntry(villages, grid, 0);

    ASSERT_EQ(villages.size(), 3u);
    EXPECT_EQ(grid.at(1, 0).villageIndex, 2);  // followed entry 3 to 2, not entry 2 to 1
    EXPECT_EQ(villages[grid.at(1, 0).villageIndex].tribe, 4);
}

}  // namespace
}  // namespace arvenna

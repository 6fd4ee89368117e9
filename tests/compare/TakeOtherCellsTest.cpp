#include "compare/TakeOtherCells.h"

#include "VersionFixtures.h"

#include <gtest/gtest.h>

namespace arvenna {
namespace {

using namespace testing;

TEST(TakeOtherCells, TakesLookAndVillageThroughThePlacementRules)
{
    const MapDocument base = SmallBase();
    const MapDocument other = Edited(base, {Paint(1, 1, ForestGrassland), Place(1, 1, 6), Place(2, 2, 0),
                                            Paint(2, 2, OceanTile), Place(5, 5, 4), Paint(7, 7, PlainsRiver)});
    MapDocument mine = Copy(base);
    const std::vector<RefusedTake> refused =
        TakeOtherCells(mine, other.grid(), {{1, 1}, {2, 2}, {5, 5}, {-1, 3}, {16, 0}});
    EXPECT_TRUE(refused.empty());
    for (const QPoint cell : {QPoint(1, 1), QPoint(2, 2), QPoint(5, 5)})
        EXPECT_EQ(mine.grid().at(cell.x(), cell.y()), other.grid().at(cell.x(), cell.y())) << cell.x();
    EXPECT_EQ(mine.grid().at(7, 7), Plains);  // not asked for
    // The village on 2,2 went with its land; 5,5 kept its place in the list.
    EXPECT_EQ(mine.villages(), (VillageList{{4, 5, 5}, {3, 9, 9}, {6, 1, 1}}));
    EXPECT_EQ(mine.villageIndexAt(1, 1), 2);
}

TEST(TakeOtherCells, RefusesAVillageTheRulesRefuse)
{
    VillageList full;
    for (int i = 0; i < MaxPlacedVillages; ++i)
        full.push_back({1, std::int16_t(i % 12), std::int16_t(i / 12)});
    MapDocument mine;
    mine.replaceMap(MapGrid(16, 16, Plains), full, {}, false, false);
    MapGrid other = mine.grid();
    other.at(3, 14) = ForestPlains;
    other.at(3, 14).tribe = 2;  // a new village: past the limit
    other.at(0, 0).tribe = 5;   // a change of tribe: refused at the limit too
    other.at(5, 15) = OceanTile;
    other.at(5, 15).tribe = 3;  // from a file: a village on ocean

    const std::vector<RefusedTake> refused = TakeOtherCells(mine, other, {{3, 14}, {0, 0}, {5, 15}});
    EXPECT_EQ(refused, (std::vector<RefusedTake>{{{3, 14}, VillageRefusal::Limit},
                                                 {{0, 0}, VillageRefusal::Limit},
                                                 {{5, 15}, VillageRefusal::Terrain}}));
    EXPECT_EQ(mine.grid().at(3, 14), ForestPlains);  // the look is taken all the same
    EXPECT_EQ(mine.grid().at(0, 0).tribe, 1);
    EXPECT_EQ(mine.grid().at(5, 15), OceanTile);
    EXPECT_EQ(mine.villages().size(), std::size_t{MaxPlacedVillages});
}

}  // namespace
}  // namespace arvenna

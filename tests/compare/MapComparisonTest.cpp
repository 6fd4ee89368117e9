/*
 * Checks how two map versions are compared. ChangesBetween sorts the ways one tile differs from
 * another into ChangeKind bits. MapComparison applies it over the common part of two grids: it
 * counts each kind, keeps the changed cells in reading order (row by row, left to right), steps
 * next and previous round that list, and compares again on update. CompareVillagesOffMap and
 * ShownVillages work on village lists alone. The maps, edits and tiles come from the
 * VersionFixtures helpers.
 */
#include "compare/MapComparison.h"
#include "compare/VillagePlaces.h"

#include "VersionFixtures.h"

#include <gtest/gtest.h>

namespace arvenna {
namespace {

using namespace testing;

// ORs the listed kinds into one set. An empty list gives no bits.
CellChanges Kinds(std::initializer_list<ChangeKind> kinds)
{
    CellChanges set;
    for (const ChangeKind kind : kinds)
        set |= kind;
    return set;
}

TEST(ChangesBetween, NamesEveryWayACellDiffers)
{
    constexpr Tile Ocean = OceanTile;
    // The major flag on a tile with neither hills nor river.
    constexpr Tile BareMajor{.terrain = 2, .major = 1};
    constexpr Tile HillsAndRiver{.terrain = 2, .hills = true, .river = true};
    constexpr Tile MountainsAndMajorRiver{.terrain = 2, .hills = true, .river = true, .major = 1};
    Tile village = Plains;
    village.tribe = 3;
    Tile otherTribe = Plains;
    otherTribe.tribe = 5;
    struct Case {
        const char* what;
        Tile a, b;
        CellChanges expected;
    };
    // The major flag turns hills into mountains and a minor river into a major one. So it shows as
    // Relief, and also as River when a river is present, while BareMajor reports Relief only. A
    // forest change of terrain reports Ground as well as Forest, and ocean to arctic reports
    // Ground alone.
    const Case cases[] = {
        {"the same cell", Plains, Plains, {}},
        {"another land terrain", Plains, Grassland, Kinds({ChangeKind::Ground})},
        {"forest planted", Plains, ForestPlains, Kinds({ChangeKind::Forest})},
        {"forest of another terrain", Plains, ForestGrassland, Kinds({ChangeKind::Ground, ChangeKind::Forest})},
        {"forest drowned", ForestPlains, Ocean, Kinds({ChangeKind::Ground, ChangeKind::Forest})},
        {"ocean to arctic", Ocean, ArcticTile, Kinds({ChangeKind::Ground})},
        {"hills to mountains", PlainsHills, PlainsMountains, Kinds({ChangeKind::Relief})},
        {"a minor river made major", PlainsRiver, PlainsMajorRiver, Kinds({ChangeKind::River})},
        {"the major flag turns both overlays", HillsAndRiver, MountainsAndMajorRiver,
         Kinds({ChangeKind::Relief, ChangeKind::River})},
        {"the major flag alone", Plains, BareMajor, Kinds({ChangeKind::Relief})},
        {"a village added", Plains, village, Kinds({ChangeKind::Village})},
        {"a village removed", village, Plains, Kinds({ChangeKind::Village})},
        {"another tribe", village, otherTribe, Kinds({ChangeKind::Tribe})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChangesBetween(c.a, c.b).bits(), c.expected.bits()) << c.what;
}

TEST(MapComparison, CountsEachKindAndKeepsTheCellsOfTheCommonPart)
{
    const MapDocument a = SmallBase();
    // Five cells change but six kinds are counted: 1,0 becomes grassland with forest, which counts
    // as Ground and Forest. 5,5 gets a new tribe for an existing village (Tribe). 2,2 loses its
    // village and 12,1 gains one (Village, twice).
    const MapDocument b = Edited(a, {Paint(1, 0, ForestGrassland), Paint(3, 3, PlainsRiver), Place(5, 5, 7),
                                     Place(2, 2, 0), Place(12, 1, 4)});
    const MapComparison comparison(a.grid(), b.grid());
    EXPECT_TRUE(comparison.sameSize());
    EXPECT_EQ(comparison.changedCells(), 5);
    EXPECT_EQ(comparison.count(ChangeKind::Ground), 1);
    EXPECT_EQ(comparison.count(ChangeKind::Forest), 1);
    EXPECT_EQ(comparison.count(ChangeKind::River), 1);
    EXPECT_EQ(comparison.count(ChangeKind::Village), 2);
    EXPECT_EQ(comparison.count(ChangeKind::Tribe), 1);
    EXPECT_EQ(comparison.count(ChangeKind::Relief), 0);
    // The list runs in reading order: row 1 comes before row 2 even though x = 12 is larger.
    const std::vector<QPoint> reading = {{1, 0}, {12, 1}, {2, 2}, {3, 3}, {5, 5}};
    EXPECT_EQ(comparison.changedCellList(), reading);

    // A wider and shorter map: the common 16 x 12 cells are compared.
    MapGrid wide(20, 12, Plains);
    wide.at(15, 11) = Grassland;
    wide.at(18, 0) = Grassland;  // outside the common part
    const MapComparison sized(MapGrid(16, 16, Plains), wide);
    EXPECT_FALSE(sized.sameSize());
    EXPECT_EQ(sized.size(), QSize(16, 12));
    EXPECT_EQ(sized.changedCellList(), std::vector<QPoint>{QPoint(15, 11)});
}

TEST(MapComparison, NextAndPreviousGoRoundTheMapFromAnyCell)
{
    MapGrid a(16, 16, Plains);
    MapGrid b = a;
    for (const QPoint cell : {QPoint(4, 1), QPoint(15, 1), QPoint(0, 9), QPoint(7, 15)})
        b.at(cell.x(), cell.y()) = Desert;
    const MapComparison comparison(a, b);
    struct Case {
        QPoint from;
        QPoint next;
        QPoint previous;
    };
    // The changes in reading order are 4,1, 15,1, 0,9 and 7,15. A starting point off the map is
    // placed by its row and by which side of the row it lies on.
    const Case cases[] = {
        {{0, 0}, {4, 1}, {7, 15}},     // before the first: back round from the end
        {{4, 1}, {15, 1}, {7, 15}},    // on a change: the next one, and round to the last
        {{5, 1}, {15, 1}, {4, 1}},     // in a row
        {{15, 1}, {0, 9}, {4, 1}},     // to a later row
        {{7, 15}, {4, 1}, {0, 9}},     // the last goes round to the first
        {{-3, 9}, {0, 9}, {15, 1}},    // left of a row: between its cells and the row above
        {{40, 1}, {0, 9}, {15, 1}},    // right of a row
        {{2, -5}, {4, 1}, {7, 15}},    // above the map
        {{2, 99}, {4, 1}, {7, 15}},    // below it
    };
    for (const Case& c : cases) {
        EXPECT_EQ(comparison.next(c.from), c.next) << c.from.x() << "," << c.from.y();
        EXPECT_EQ(comparison.previous(c.from), c.previous) << c.from.x() << "," << c.from.y();
    }

    // A single change is its own next and previous.
    MapGrid one = a;
    one.at(3, 3) = Desert;
    EXPECT_EQ(MapComparison(a, one).next({3, 3}), QPoint(3, 3));
    EXPECT_EQ(MapComparison(a, one).previous({3, 3}), QPoint(3, 3));
    // With no changes at all there is no next cell.
    EXPECT_EQ(MapComparison(a, a).next({3, 3}), std::nullopt);
}

TEST(MapComparison, UpdateComparesTheEditedCellsAgain)
{
    const MapGrid a(16, 16, Plains);
    MapGrid b = a;
    b.at(2, 2) = Desert;
    b.at(3, 3) = PlainsHills;
    MapComparison comparison(a, b);

    b.at(2, 2) = Plains;          // taken back
    b.at(10, 10) = ForestPlains;  // a new change
    // The rectangle covers rows 0 to 10, so 2,2 and 10,10 are compared again. 3,3 lies inside it
    // too and stays a change as hills. Ground drops to 0 because the desert at 2,2 was the only
    // ground change.
    comparison.update(a, b, QRect(0, 0, 16, 11));
    EXPECT_EQ(comparison.changedCellList(), (std::vector<QPoint>{{3, 3}, {10, 10}}));
    EXPECT_EQ(comparison.count(ChangeKind::Ground), 0);
    EXPECT_EQ(comparison.count(ChangeKind::Forest), 1);

    b.at(3, 3) = Plains;
    // The list also holds points off the grid, and the result still counts only the one change
    // left at 10,10.
    comparison.update(a, b, std::vector<QPoint>{{3, 3}, {-1, 4}, {16, 0}});
    EXPECT_EQ(comparison.changedCells(), 1);
    // With one change left, it is its own next.
    EXPECT_EQ(comparison.next({10, 10}), QPoint(10, 10));
}

TEST(CompareVillagesOffMap, FindsEntriesOffBothMapsThatDiffer)
{
    // Entries read tribe, x, y on 16 x 16 maps. 20,3 is the same off the map in both lists, and
    // 5,5 is on the map, so neither is reported. -1,0 has a new tribe, 17,2 is only in b and 30,30
    // only in a.
    const VillageList a = {{1, 20, 3}, {2, -1, 0}, {3, 5, 5}, {4, 30, 30}};
    const VillageList b = {{1, 20, 3}, {6, -1, 0}, {2, 17, 2}, {5, 5, 5}};
    const std::vector<OffMapVillageChange> changes = CompareVillagesOffMap(a, {16, 16}, b, {16, 16});
    // The three results come in reading order of their places.
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].place, QPoint(-1, 0));
    EXPECT_TRUE(changes[0].changes.has(ChangeKind::Tribe));
    EXPECT_EQ(changes[1].place, QPoint(17, 2));
    // A missing side reports tribe 0.
    EXPECT_EQ(changes[1].tribeA, 0);
    EXPECT_TRUE(changes[1].changes.has(ChangeKind::Village));
    EXPECT_EQ(changes[2].place, QPoint(30, 30));
    EXPECT_EQ(changes[2].tribeB, 0);
}

TEST(ShownVillages, KeepsTheLastEntryOfAPlaceInListOrder)
{
    const VillageList villages = {{1, 3, 3}, {2, 4, 4}, {5, 3, 3}, {0, 6, 6}};
    // At 3,3 the later entry with tribe 5 replaces tribe 1, and the tribe-0 entry at 6,6 is left
    // out. The kept entries stay in the order of the list.
    EXPECT_EQ(ShownVillages(villages), (VillageList{{2, 4, 4}, {5, 3, 3}}));
}

}  // namespace
}  // namespace arvenna

/*
 * Checks the three-way merge. MergeMaps takes base, ours and theirs, each as a grid with its
 * village list, and returns a merged grid, village list and conflict list. Each hand-worked case
 * edits SmallBase on both sides, then compares every cell of the 16 x 16 result, the village list,
 * and the conflicts written out in order. Where the sides disagree, the cases expect ours's
 * version to stay and a conflict to be recorded. MergeVillageLists merges bare village lists with
 * no grid.
 */
#include "compare/MapMerge.h"

#include "VersionFixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace arvenna {
namespace {

using namespace testing;

// Returns a copy of the tile with the tribe set, as the tile looks when it carries a village.
Tile WithVillage(Tile look, int tribe)
{
    look.tribe = static_cast<std::uint8_t>(tribe);
    return look;
}

// Splits each document into its grid and village list for MergeMaps.
MergedMap Merge(const MapDocument& base, const MapDocument& ours, const MapDocument& theirs)
{
    return MergeMaps({base.grid(), base.villages()}, {ours.grid(), ours.villages()},
                     {theirs.grid(), theirs.villages()});
}

// An expected conflict, written out the same way as a MergeConflict for comparison.
struct Conflict {
    ConflictReason reason;
    QPoint place;
};

// The hand-worked merges of small maps: the edits of each side from the
// base (plains, villages 1 at 2,2, 2 at 5,5, 3 at 9,9), the cells that end
// unlike the base, the village list and the conflicts.
struct MergeCase {
    const char* what;
    std::vector<Edit> ours;
    std::vector<Edit> theirs;
    std::vector<std::pair<QPoint, Tile>> changedCells;  // every merged cell unlike the base, village included
    VillageList villages;
    std::vector<Conflict> conflicts;
};

// Kept in list order; cases that leave the villages alone expect exactly this list.
const VillageList BaseVillages = {{1, 2, 2}, {2, 5, 5}, {3, 9, 9}};

TEST(MergeMaps, SmallMapsMergeAsWorkedByHand)
{
    // Rules the cases pin down. Edits to different parts of one cell, such as a river and a
    // village, combine without conflict. On a real clash ours's version stays. A removed village
    // leaves the list and added ones go at its end, ours's additions before theirs's. When ours
    // removes a village that theirs edited, theirs's river on that cell is dropped too. A village
    // can clash with ocean or arctic, which gives VillageTerrain.
    const MergeCase cases[] = {
        {"ours only", {Paint(1, 1, Grassland)}, {}, {{{1, 1}, Grassland}}, BaseVillages, {}},
        {"theirs only", {}, {Paint(1, 1, ForestPlains)}, {{{1, 1}, ForestPlains}}, BaseVillages, {}},
        {"different cells on each side",
         {Paint(1, 1, Grassland), Paint(0, 15, PlainsHills)},
         {Paint(14, 14, OceanTile), Paint(1, 2, PlainsRiver)},
         {{{1, 1}, Grassland}, {{1, 2}, PlainsRiver}, {{14, 14}, OceanTile}, {{0, 15}, PlainsHills}},
         BaseVillages,
         {}},
        {"the same change on both sides",
         {Paint(1, 1, Desert)},
         {Paint(1, 1, Desert)},
         {{{1, 1}, Desert}},
         BaseVillages,
         {}},
        {"different changes of one cell",
         {Paint(1, 1, Desert), Paint(3, 1, Desert)},
         {Paint(1, 1, Tundra), Paint(3, 3, Tundra)},
         {{{1, 1}, Desert}, {{3, 1}, Desert}, {{3, 3}, Tundra}},
         BaseVillages,
         {{ConflictReason::Cell, {1, 1}}}},
        {"hills on one side, mountains on the other",
         {Paint(7, 7, PlainsHills)},
         {Paint(7, 7, PlainsMountains)},
         {{{7, 7}, PlainsHills}},
         BaseVillages,
         {{ConflictReason::Cell, {7, 7}}}},
        {"a river on one side, a village on the other, one cell",
         {Paint(4, 4, PlainsRiver)},
         {Place(4, 4, 4)},
         {{{4, 4}, WithVillage(PlainsRiver, 4)}},
         {{1, 2, 2}, {2, 5, 5}, {3, 9, 9}, {4, 4, 4}},
         {}},
        {"a village moved by theirs",
         {},
         {Place(2, 2, 0), Place(3, 2, 1)},
         {{{2, 2}, Plains}, {{3, 2}, WithVillage(Plains, 1)}},
         {{2, 5, 5}, {3, 9, 9}, {1, 3, 2}},
         {}},
        {"villages added on both sides",
         {Place(0, 0, 5)},
         {Place(15, 15, 6), Place(14, 0, 7)},
         {{{0, 0}, WithVillage(Plains, 5)}, {{14, 0}, WithVillage(Plains, 7)}, {{15, 15}, WithVillage(Plains, 6)}},
         {{1, 2, 2}, {2, 5, 5}, {3, 9, 9}, {5, 0, 0}, {6, 15, 15}, {7, 14, 0}},
         {}},
        {"a village removed on one side, another's tribe changed on the other",
         {Place(9, 9, 0)},
         {Place(5, 5, 8)},
         {{{9, 9}, Plains}, {{5, 5}, WithVillage(Plains, 8)}},
         {{1, 2, 2}, {8, 5, 5}},
         {}},
        {"the same village added on both sides",
         {Place(6, 6, 4)},
         {Place(6, 6, 4)},
         {{{6, 6}, WithVillage(Plains, 4)}},
         {{1, 2, 2}, {2, 5, 5}, {3, 9, 9}, {4, 6, 6}},
         {}},
        {"two tribes added on one cell",
         {Place(6, 6, 4)},
         {Place(6, 6, 5)},
         {{{6, 6}, WithVillage(Plains, 4)}},
         {{1, 2, 2}, {2, 5, 5}, {3, 9, 9}, {4, 6, 6}},
         {{ConflictReason::Village, {6, 6}}}},
        {"a village given two tribes",
         {Place(5, 5, 6)},
         {Place(5, 5, 7)},
         {{{5, 5}, WithVillage(Plains, 6)}},
         {{1, 2, 2}, {6, 5, 5}, {3, 9, 9}},
         {{ConflictReason::Village, {5, 5}}}},
        {"a village removed on one side and given a tribe on the other, with a river",
         {Place(5, 5, 0)},
         {Place(5, 5, 7), Paint(5, 5, PlainsRiver)},
         {{{5, 5}, Plains}},
         {{1, 2, 2}, {3, 9, 9}},
         {{ConflictReason::Village, {5, 5}}}},
        {"ours's village, theirs's ocean",
         {Place(8, 1, 2)},
         {Paint(8, 1, OceanTile)},
         {{{8, 1}, WithVillage(Plains, 2)}},
         {{1, 2, 2}, {2, 5, 5}, {3, 9, 9}, {2, 8, 1}},
         {{ConflictReason::VillageTerrain, {8, 1}}}},
        {"theirs's village, ours's arctic",
         {Paint(8, 1, ArcticTile)},
         {Place(8, 1, 2)},
         {{{8, 1}, ArcticTile}},
         BaseVillages,
         {{ConflictReason::VillageTerrain, {8, 1}}}},
        {"ours drowns a village whose tribe theirs changed",
         {Place(9, 9, 0), Paint(9, 9, OceanTile)},
         {Place(9, 9, 4)},
         {{{9, 9}, OceanTile}},
         {{1, 2, 2}, {2, 5, 5}},
         {{ConflictReason::Village, {9, 9}}}},
    };
    const MapDocument base = SmallBase();
    for (const MergeCase& c : cases) {
        const MergedMap merged = Merge(base, Edited(base, c.ours), Edited(base, c.theirs));
        // The expected grid is the base with only the listed cells rewritten. Every other cell
        // must match the base.
        MapGrid expected = base.grid();
        for (const auto& [cell, tile] : c.changedCells)
            expected.at(cell.x(), cell.y()) = tile;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                // Every cell is compared, and each mismatch is named by case and place.
                if (!(merged.grid.at(x, y) == expected.at(x, y)))
                    ADD_FAILURE() << c.what << ": cell " << x << "," << y;
            }
        }
        EXPECT_EQ(merged.villages, c.villages) << c.what;
        // Conflicts are written out as "reason@x,y " in order, so their order counts and a failure
        // prints both lists.
        std::string conflicts;
        for (const MergeConflict& conflict : merged.conflicts)
            conflicts += std::to_string(int(conflict.reason)) + "@" + std::to_string(conflict.place.x()) + ","
                         + std::to_string(conflict.place.y()) + " ";
        std::string wanted;
        for (const Conflict& conflict : c.conflicts)
            wanted += std::to_string(int(conflict.reason)) + "@" + std::to_string(conflict.place.x()) + ","
                      + std::to_string(conflict.place.y()) + " ";
        EXPECT_EQ(conflicts, wanted) << c.what;
    }
}

TEST(MergeMaps, AConflictKeepsTheThreeVersionsOfItsCell)
{
    // 5,5 carries a base village of tribe 2, so all three kept tiles include that tribe.
    const MapDocument base = SmallBase();
    const MergedMap merged =
        Merge(base, Edited(base, {Paint(5, 5, ForestPlains)}), Edited(base, {Paint(5, 5, PlainsHills)}));
    ASSERT_EQ(merged.conflicts.size(), 1u);
    const MergeConflict& conflict = merged.conflicts.front();
    // onMap is true because the conflict comes from the grid, not from a bare village list.
    EXPECT_TRUE(conflict.onMap);
    EXPECT_EQ(conflict.base, WithVillage(Plains, 2));
    EXPECT_EQ(conflict.ours, WithVillage(ForestPlains, 2));
    EXPECT_EQ(conflict.theirs, WithVillage(PlainsHills, 2));
}

// 80 villages on the base, in the rows from the top, one column in two.
MapDocument CrowdedBase()
{
    VillageList villages;
    for (int i = 0; i < 80; ++i)
        villages.push_back({static_cast<std::uint8_t>(1 + i % TribeCount), std::int16_t(2 * (i % 8)),
                            std::int16_t(i / 8)});
    MapDocument document;
    document.replaceMap(MapGrid(16, 16, Plains), villages, {}, false, false);
    return document;
}

TEST(MergeMaps, VillagesThatPassTheLimitOnlyTogetherAreConflicts)
{
    const MapDocument base = CrowdedBase();
    // Each side stays within 84; together they would hold 86.
    const MapDocument ours = Edited(base, {Place(1, 12, 1), Place(3, 12, 2), Place(5, 12, 3), Place(7, 12, 4)});
    const MapDocument theirs = Edited(base, {Place(1, 14, 5), Place(3, 14, 6), Paint(0, 15, Desert)});
    const MergedMap merged = Merge(base, ours, theirs);
    // Theirs's two villages are refused, each as a VillageLimit conflict at its own place, and the
    // cells stay plains.
    EXPECT_EQ(merged.villages, ours.villages());
    ASSERT_EQ(merged.conflicts.size(), 2u);
    EXPECT_EQ(merged.conflicts[0].reason, ConflictReason::VillageLimit);
    EXPECT_EQ(merged.conflicts[0].place, QPoint(1, 14));
    EXPECT_EQ(merged.conflicts[1].place, QPoint(3, 14));
    EXPECT_EQ(merged.grid.at(1, 14), Plains);
    EXPECT_EQ(merged.grid.at(0, 15), Desert);  // theirs's other work stays

    // A side over the limit on its own (a village file allows it) is no
    // doing of the merge.
    const MapDocument full = Edited(base, {Place(1, 12, 1), Place(3, 12, 2), Place(5, 12, 3), Place(7, 12, 4),
                                           Place(9, 12, 5), Place(11, 12, 6)});
    const MergedMap over = Merge(base, full, Edited(base, {Place(0, 0, 8)}));
    EXPECT_TRUE(over.conflicts.empty());
    EXPECT_EQ(over.villages.size(), 86u);
}

TEST(MergeVillageLists, MergesPlacesWithoutTheMap)
{
    // Entries read tribe, x, y.
    const VillageList base = {{1, 2, 2}, {2, 5, 5}, {3, 30, 1}};
    const VillageList ours = {{1, 2, 2}, {6, 5, 5}, {3, 30, 1}, {4, 7, 7}};
    // Theirs has two entries at 5,5. The later one, tribe 7, is taken as theirs's change, which is
    // what the conflict reports.
    const VillageList theirs = {{2, 5, 5}, {8, 30, 1}, {5, 8, 8}, {7, 5, 5}};
    const MergedVillages merged = MergeVillageLists(base, ours, theirs);
    // 2,2 removed by theirs; 5,5 changed by both (conflict, ours's 6); 30,1 by theirs; 7,7 and 8,8 added.
    EXPECT_EQ(merged.villages, (VillageList{{6, 5, 5}, {8, 30, 1}, {4, 7, 7}, {5, 8, 8}}));
    ASSERT_EQ(merged.conflicts.size(), 1u);
    EXPECT_EQ(merged.conflicts[0].reason, ConflictReason::Village);
    EXPECT_EQ(merged.conflicts[0].place, QPoint(5, 5));
    EXPECT_EQ(merged.conflicts[0].ours.tribe, 6);
    EXPECT_EQ(merged.conflicts[0].theirs.tribe, 7);
    // With no grid involved, the conflict is marked as not on the map.
    EXPECT_FALSE(merged.conflicts[0].onMap);
}

}  // namespace
}  // namespace arvenna

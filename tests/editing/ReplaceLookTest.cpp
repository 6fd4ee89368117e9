// Map > Replace: each kind of look replaced by another as painting would
// give it, the cells the rules refuse counted in one message, and the undo
// step that gives back the map file's and the village file's bytes.
#include "editing/ReplaceLook.h"
#include "editing/EditRefusals.h"
#include "files/MapFileFormat.h"
#include "files/MapFiles.h"
#include "files/VillageFileFormat.h"
#include "support/EditorFixture.h"
#include "support/ScriptedPlatform.h"

#include <QUndoStack>

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace arvenna {
namespace {

// Terrain numbers passed to Land(); LookMap also uses raw terrains 0, 4 and 7 directly.
constexpr int Desert = 1;
constexpr int Plains = 2;

// Builds a tile with only a terrain and either ForestedLand or OpenLand set, leaving relief, river
// and tribe at their defaults.
Tile Land(int terrain, bool forest = false)
{
    return {.terrain = static_cast<std::uint8_t>(terrain), .kind = forest ? ForestedLand : OpenLand};
}
// Hills with major set stand for mountains. The same major field is also the river's major flag,
// so the last helper applied decides it for both.
Tile WithRelief(Tile t, bool mountains)
{
    t.hills = true;
    t.major = mountains;
    return t;
}
// Sets the river and overwrites major. This is why the map only pairs minor rivers with hills and
// major rivers with mountains: WithRiver(WithRelief(t, true), false) would also lower the
// mountains.
Tile WithRiver(Tile t, bool major)
{
    t.river = true;
    t.major = major;
    return t;
}
// Arctic is terrain 0 of SpecialTerrain kind, so it differs from Land(0), which is terrain 0 as
// open land.
constexpr Tile Arctic{.terrain = 0, .kind = SpecialTerrain};

// Row 0: desert, forested desert, plains with hills, plains with mountains,
//        plains with hills and a minor river, ocean with a minor river,
//        arctic with hills.
// Row 1: desert (village of tribe 1), arctic (village of tribe 2, as a
//        village file may put it), swamp with mountains and a major river,
//        tundra with a major river, grassland (village of tribe 3), plains,
//        plains.
EditorState LookMap()
{
    // The map starts as a 7 x 2 map and SetUpMap then overwrites every cell and the village list.
    EditorState state = testing::OpenMap(7, 2);
    testing::SetUpMap(state, [](MapGrid& grid, VillageList& villages) {
        const Tile row0[] = {Land(Desert),
                             Land(Desert, true),
                             WithRelief(Land(Plains), false),
                             WithRelief(Land(Plains), true),
                             WithRiver(WithRelief(Land(Plains), false), false),
                             WithRiver(OceanTile, false),
                             WithRelief(Arctic, false)};
        const Tile row1[] = {
            Land(Desert), Arctic,      WithRiver(WithRelief(Land(7), true), true), WithRiver(Land(0), true), Land(4),
            Land(Plains), Land(Plains)};
        for (int x = 0; x < 7; ++x) {
            grid.at(x, 0) = row0[x];
            grid.at(x, 1) = row1[x];
        }
        // Each village is {tribe, x, y}, so tribe 1 sits at (0,1), tribe 2 on the arctic cell
        // (1,1) and tribe 3 at (4,1), matching the comment above.
        villages = {{1, 0, 1}, {2, 1, 1}, {3, 4, 1}};
    });
    return state;
}

using Cells = std::map<std::pair<int, int>, Tile>;

// One row of the replace table. The test runs each row on a fresh LookMap and compares every cell,
// the village list, the refusal counts and the undo result.
struct ReplaceCase {
    const char* name;
    Look from;
    Look to;
    // An empty region stands for the whole map in these cases. QRegion(0, 0, 1, 2) is column x = 0
    // across both rows.
    QRegion area;
    // Compared field by field: cells is how many cells hold the `from` look, including cells the
    // rules later refuse; villagesRemoved is how many villages the replace removes.
    ReplaceCount count;  // what the dialog shows before Replace
    // Cells not listed must keep their starting tile, except for the tribe field, which the test
    // ignores.
    Cells changed;       // every cell that changes, as it ends (villages aside)
    VillageList villages;
    // A rule missing from this map is expected to be counted zero times.
    std::map<PaintRefusal, int> refused;
    std::map<VillageRefusal, int> villagesRefused;
};

// Equal to the list LookMap builds, so a case that leaves villages untouched names it and counts
// as making no village change.
const VillageList AllVillages = {{1, 0, 1}, {2, 1, 1}, {3, 4, 1}};

// Worked cases: the three desert cells are (0,0), (1,0) and (0,1), giving count 3; the village at
// (0,1) stands on new ocean, giving villagesRemoved 1. Hills without major are (2,0), (4,0) and
// (6,0), while (3,0) already has mountains and is not counted. Raising (4,0) sets major, which
// makes its minor river major as well.
std::vector<ReplaceCase> Cases()
{
    // More traces: the minor rivers are at (4,0) and ocean (5,0), so count is 2, but only (4,0)
    // changes and (5,0) adds one ReliefOnWater refusal. Replacing hills by forest drops the hills;
    // arctic (6,0) is refused once for ForestGround. Tribe 2's only village is on arctic, so it is
    // counted, refused for Terrain and kept, and nothing changes.
    return {
        {"desert by ocean: the forest goes and the village on new water",
         {PaletteEntry::Desert, 0},
         {PaletteEntry::Ocean, 0},
         {},
         {3, 1},
         {{{0, 0}, OceanTile}, {{1, 0}, OceanTile}, {{0, 1}, OceanTile}},
         {{2, 1, 1}, {3, 4, 1}},
         {},
         {}},
        {"desert by plains in the selected column only",
         {PaletteEntry::Desert, 0},
         {PaletteEntry::Plains, 0},
         QRegion(0, 0, 1, 2),
         {2, 0},
         {{{0, 0}, Land(Plains)}, {{0, 1}, Land(Plains)}},
         AllVillages,
         {},
         {}},
        {"hills by mountains: the minor river with them turns major",
         {PaletteEntry::Hills, 0},
         {PaletteEntry::Mountains, 0},
         {},
         {3, 0},
         {{{2, 0}, WithRelief(Land(Plains), true)},
          {{4, 0}, WithRiver(WithRelief(Land(Plains), true), true)},
          {{6, 0}, WithRelief(Arctic, true)}},
         AllVillages,
         {},
         {}},
        {"major river by hills: the mountains beside it are lowered",
         {PaletteEntry::MajorRiver, 0},
         {PaletteEntry::Hills, 0},
         {},
         {2, 0},
         {{{2, 1}, WithRelief(Land(7), false)}, {{3, 1}, WithRelief(Land(0), false)}},
         AllVillages,
         {},
         {}},
        {"minor river by hills: not on the ocean",
         {PaletteEntry::MinorRiver, 0},
         {PaletteEntry::Hills, 0},
         {},
         {2, 0},
         {{{4, 0}, WithRelief(Land(Plains), false)}},
         AllVillages,
         {{PaintRefusal::ReliefOnWater, 1}},
         {}},
        {"hills by forest: not on arctic",
         {PaletteEntry::Hills, 0},
         {PaletteEntry::Forest, 0},
         {},
         {3, 0},
         {{{2, 0}, Land(Plains, true)}, {{4, 0}, WithRiver(Land(Plains, true), false)}},
         AllVillages,
         {{PaintRefusal::ForestGround, 1}},
         {}},
        {"forest by nothing",
         {PaletteEntry::Forest, 0},
         NoLook,
         {},
         {1, 0},
         {{{1, 0}, Land(Desert)}},
         AllVillages,
         {},
         {}},
        {"a tribe's villages by another's: in place, never on arctic",
         {PaletteEntry::Village, 2},
         {PaletteEntry::Village, 5},
         {},
         {1, 0},
         {},
         AllVillages,
         {},
         {{VillageRefusal::Terrain, 1}}},
        {"a tribe's villages by another's, keeping their place in the list",
         {PaletteEntry::Village, 3},
         {PaletteEntry::Village, 4},
         {},
         {1, 0},
         {},
         {{1, 0, 1}, {2, 1, 1}, {4, 4, 1}},
         {},
         {}},
        {"a tribe's villages by nothing",
         {PaletteEntry::Village, 1},
         NoLook,
         {},
         {1, 0},
         {},
         {{2, 1, 1}, {3, 4, 1}},
         {},
         {}},
    };
}

// The bytes a save would write: the map file and the village file.
std::pair<QByteArray, QByteArray> SavedBytes(const EditorState& state)
{
    // The village file is encoded from VillagesToSave together with the loaded catalog, so undo is
    // checked against both files exactly as they would be written.
    return {EncodeMapFile(state.document.grid()),
            EncodeVillageFile(VillagesToSave(state.document), state.loaded.catalog)};
}

TEST(ReplaceLook, EachKindOfLookIsReplacedAsPaintingWouldAndUndoneToTheSameBytes)
{
    // A fresh map per case keeps the cases independent of each other.
    for (const ReplaceCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        EditorState state = LookMap();
        // Snapshot used as the expected tile for every cell the case does not list.
        const MapGrid before = state.document.grid();
        const auto savedBefore = SavedBytes(state);
        const ReplaceChoices choices{c.from, c.to};
        ASSERT_TRUE(CanReplace(c.from, c.to));

        // The count is taken before replacing and must agree with what the dialog would show.
        const ReplaceCount count = CountReplace(state.document, choices, c.area);
        EXPECT_EQ(count.cells, c.count.cells);
        EXPECT_EQ(count.villagesRemoved, c.count.villagesRemoved);

        EditRefusals refusals;
        // A replace reports a change when a cell changes or the village list differs. The refused
        // tribe-2 case therefore returns false and must push no undo step.
        const bool changes = !c.changed.empty() || c.villages != AllVillages;
        EXPECT_EQ(ReplaceLookInArea(state.document, choices, c.area, refusals), changes);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 7; ++x) {
                SCOPED_TRACE(::testing::Message() << "cell " << x << "," << y);
                Tile expected = c.changed.contains({x, y}) ? c.changed.at({x, y}) : before.at(x, y);
                Tile found = state.document.grid().at(x, y);
                // Tribe is cleared on both sides because the tables describe cells with villages
                // left aside.
                expected.tribe = found.tribe = 0;
                EXPECT_EQ(found, expected);
            }
        }
        EXPECT_EQ(state.document.villages(), c.villages);
        // Only these two paint rules and these two village rules are checked, each against its
        // expected count or zero.
        for (const PaintRefusal refusal : {PaintRefusal::ForestGround, PaintRefusal::ReliefOnWater})
            EXPECT_EQ(refusals.count(refusal), c.refused.contains(refusal) ? c.refused.at(refusal) : 0);
        for (const VillageRefusal refusal : {VillageRefusal::Terrain, VillageRefusal::Limit}) {
            EXPECT_EQ(refusals.villages().count(refusal),
                      c.villagesRefused.contains(refusal) ? c.villagesRefused.at(refusal) : 0);
        }
        // A change is exactly one undo step labelled "Replace"; no change leaves the stack empty.
        EXPECT_EQ(state.document.undoStack().count(), changes ? 1 : 0);
        if (changes) {
            EXPECT_EQ(state.document.undoStack().undoText(), QStringLiteral("Replace"));
        }

        // Undo runs even when nothing was pushed, and the saved bytes must still equal those from
        // before.
        state.document.undo();
        EXPECT_TRUE(SavedBytes(state) == savedBefore);
    }
}

TEST(ReplaceLook, AFullMapStillChangesTheTribeOfItsVillages)
{
    // A change of tribe adds no village, so 84 villages do not stand in its way.
    EditorState state = testing::OpenMap(20, 20);
    // Village i goes to (i % 20, i / 20), filling rows from the top-left, with tribes alternating
    // 1, 2, 1, 2 and so on.
    testing::SetUpMap(state, [](MapGrid&, VillageList& villages) {
        for (int i = 0; i < MaxPlacedVillages; ++i)
            villages.push_back({static_cast<std::uint8_t>(1 + i % 2), static_cast<std::int16_t>(i % 20),
                                static_cast<std::int16_t>(i / 20)});
    });
    const VillageList before = state.document.villages();
    EditRefusals refusals;
    // Only tribe 1 is replaced, with an empty area, so tribe-2 villages must stay as they are.
    EXPECT_TRUE(
        ReplaceLookInArea(state.document, {{PaletteEntry::Village, 1}, {PaletteEntry::Village, 3}}, {}, refusals));
    EXPECT_TRUE(refusals.empty());
    ASSERT_EQ(state.document.villages().size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        const Village& v = state.document.villages()[i];
        // Tribe 1 becomes 3 and tribe 2 is unchanged, and the list keeps its order, so index i
        // still matches the village placed as i.
        EXPECT_EQ(v.tribe, before[i].tribe == 1 ? 3 : 2) << i;
        EXPECT_EQ(QPoint(v.x, v.y), QPoint(before[i].x, before[i].y)) << i << ": each keeps its place";
    }
    // A new village on a full map is still refused, by the brush as by Replace.
    EXPECT_FALSE(refusals.placeVillage(state.document, {10, 10}, 1));
    EXPECT_EQ(refusals.villages().count(VillageRefusal::Limit), 1);
}

TEST(ReplaceLook, RefusalsOfSeveralRulesMakeOneMessageAndNoneMakeNone)
{
    testing::ScriptedPlatform platform;
    // A report with nothing refused must show no message at all.
    EditRefusals none;
    none.report(platform);
    EXPECT_TRUE(platform.messages.empty());

    // An all-ocean map, so any village placement hits the terrain rule.
    EditorState state = testing::OpenMap(16, 16, OceanTile);
    EditRefusals refusals;
    refusals.add(PaintRefusal::ForestGround);
    refusals.add(PaintRefusal::ReliefOnWater);
    refusals.add(PaintRefusal::ReliefOnWater);
    // The refused village is counted in the same EditRefusals as the paint refusals and is not
    // added to the document.
    EXPECT_FALSE(refusals.placeVillage(state.document, {3, 3}, 1));
    refusals.report(platform);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, QStringLiteral("Restriction"));
    // Each rule gets its sentence and a count line, and sections are joined by a blank CRLF line.
    // The counts decline: 1 cell "was", 2 cells "were".
    EXPECT_EQ(platform.messages[0].text, QStringLiteral("Forests grow only on open land.\r\n"
                                                        "1 cell was left as it was.\r\n\r\n"
                                                        "Ocean and sea lanes have no hills or mountains.\r\n"
                                                        "2 cells were left as they were.\r\n\r\n"
                                                        "Villages can't be placed on this terrain\r\n\r\n"
                                                        "1 village was not placed."));
    EXPECT_TRUE(state.document.villages().empty());
}

TEST(ReplaceLook, OnlyLooksOfOneKindReplaceEachOther)
{
    // Two grounds can replace each other, as Desert by SeaLane shows.
    EXPECT_TRUE(CanReplace({PaletteEntry::Desert, 0}, {PaletteEntry::SeaLane, 0}));
    EXPECT_FALSE(CanReplace({PaletteEntry::Desert, 0}, NoLook));                     // a cell keeps a ground
    EXPECT_FALSE(CanReplace({PaletteEntry::Desert, 0}, {PaletteEntry::Forest, 0}));  // a ground is not an overlay
    EXPECT_FALSE(CanReplace({PaletteEntry::Hills, 0}, {PaletteEntry::Village, 2}));
    // Replacing a look by itself is refused.
    EXPECT_FALSE(CanReplace({PaletteEntry::Hills, 0}, {PaletteEntry::Hills, 0}));
    // Rivers and relief count as one kind here, so a minor river may become mountains.
    EXPECT_TRUE(CanReplace({PaletteEntry::MinorRiver, 0}, {PaletteEntry::Mountains, 0}));
    EXPECT_TRUE(CanReplace({PaletteEntry::Village, 2}, NoLook));
    // A village may become no look, but not a village of tribe 0.
    EXPECT_FALSE(CanReplace({PaletteEntry::Village, 2}, {PaletteEntry::Village, 0}));
}

}  // namespace
}  // namespace arvenna

// The Map menu's Resize, Offset and Replace on the editor's state: New's
// limits as the map grows, the read-only refusal, and the dialogs' answers.
#include "commands/ReshapeCommands.h"

#include "files/MapSize.h"
#include "support/EditorFixture.h"
#include "support/ScriptedPlatform.h"

#include <QUndoStack>

#include <gtest/gtest.h>

namespace arvenna {
namespace {

// JudgeResize is checked alone here. Above 12000 cells a size passes only if it has no more cells
// than the map already holds: 1000 x 1000 to 1200 x 800 is 960000 cells and passes, while 1000 x
// 1001 fails. 110 x 110 is 12100 cells and fails from 100 x 100. A side below 16 passes only if it
// keeps its old length.
TEST(ReshapeCommands, NewsLimitsHoldAsTheMapGrows)
{
    struct Case {
        QSize from;
        QSize to;
        MapSizeVerdict verdict;
    };
    const Case cases[] = {
        {{100, 100}, {120, 100}, MapSizeVerdict::Acceptable},  // 12000 cells, the most
        {{100, 100}, {110, 110}, MapSizeVerdict::TooBig},
        {{1000, 1000}, {900, 900}, MapSizeVerdict::Acceptable},   // a larger map from a file may shrink
        {{1000, 1000}, {1200, 800}, MapSizeVerdict::Acceptable},  // fewer cells, though wider
        {{1000, 1000}, {1000, 1001}, MapSizeVerdict::TooBig},
        {{20, 20}, {16, 16}, MapSizeVerdict::Acceptable},
        {{20, 20}, {15, 20}, MapSizeVerdict::TooSmall},
        {{20, 20}, {20, 0}, MapSizeVerdict::TooSmall},
        {{10, 10}, {10, 16}, MapSizeVerdict::Acceptable},  // a side below 16 from a file may stay
        {{10, 10}, {12, 16}, MapSizeVerdict::TooSmall},    // but not change and stay below
    };
    for (const Case& c : cases) {
        // Any failing row is labelled with both sizes, for example "100x100 to 110x110".
        SCOPED_TRACE(::testing::Message()
                     << c.from.width() << "x" << c.from.height() << " to " << c.to.width() << "x" << c.to.height());
        EXPECT_EQ(JudgeResize(c.from, c.to), c.verdict);
    }
}

TEST(ReshapeCommands, ResizeSaysNewsMessagesUntilASizeFitsAndMakesOneStep)
{
    EditorState state = testing::OpenMap(100, 100);
    testing::ScriptedPlatform platform;
    // The replies are used in order. 110 x 110 draws the too-big message and 15 x 100 the
    // too-small one. Only the third reply is applied: with the East anchor the old 100 columns
    // keep the east edge, so the 20 new western columns take the Desert fill.
    platform.resizeReplies = {ResizeChoices{{110, 110}}, ResizeChoices{{15, 100}},
                              ResizeChoices{{120, 100}, MapAnchor::East, PaletteEntry::Desert}};
    RunResize(state, platform);

    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[0].title, QStringLiteral("The map is to big"));
    EXPECT_EQ(platform.messages[0].text, QStringLiteral("The map can not contain more then 12000 tiles."));
    EXPECT_EQ(platform.messages[1].title, QStringLiteral("The map is to small"));
    EXPECT_EQ(platform.messages[1].text,
              QStringLiteral("To not totally confuse the AI the map must be at least 16x16 tiles big."));
    ASSERT_EQ(platform.mapDialogs.size(), 1u);
    EXPECT_EQ(platform.mapDialogs[0].entryNames.value(EntryIndex(PaletteEntry::Ocean)), QStringLiteral("T9"));
    EXPECT_EQ(state.document.size(), QSize(120, 100));
    EXPECT_EQ(state.document.grid().at(0, 50), (Tile{.terrain = 1, .kind = OpenLand}));  // desert in the west
    EXPECT_EQ(state.document.grid().at(119, 50), testing::PlainsTile);
    // One step only: the two refused sizes leave nothing on the undo stack.
    EXPECT_EQ(state.document.undoStack().count(), 1);

    // Undo brings back the whole 100 x 100 plains grid, not just the old size.
    state.document.undo();
    EXPECT_EQ(state.document.grid(), MapGrid(100, 100, testing::PlainsTile));
}

TEST(ReshapeCommands, AReadOnlyMapRefusesEachBeforeItsDialog)
{
    // Replace also takes a region, so a lambda passes an empty one to fit the shape shared with
    // RunResize and RunOffset.
    const std::function<void(EditorState&, testing::ScriptedPlatform&)> commands[] = {
        RunResize, RunOffset,
        [](EditorState& state, testing::ScriptedPlatform& platform) { RunReplace(state, platform, {}); }};
    for (const auto& command : commands) {
        // Each command gets a fresh map and platform, so a message or dialog from one cannot count
        // for the next.
        EditorState state = testing::OpenMap(20, 20);
        testing::SetUpFile(state, QStringLiteral("/maps/locked.mp"), true, false);
        testing::ScriptedPlatform platform;
        command(state, platform);
        EXPECT_EQ(platform.messageTitles(), QStringList{"File is ReadOnly"});
        // The refusal must come before any map dialog opens, and it must leave the document
        // unchanged.
        EXPECT_TRUE(platform.mapDialogs.empty());
        EXPECT_FALSE(state.document.dirty());
    }
}

TEST(ReshapeCommands, OffsetMovesEveryCellAndACancelChangesNothing)
{
    EditorState state = testing::OpenMap(20, 20);
    testing::SetUpMap(state, [](MapGrid& grid, VillageList& villages) {
        grid.at(19, 0) = OceanTile;
        // Village entries read tribe, x, y: tribe 4 stands at 2,2.
        villages = {{4, 2, 2}};
    });
    testing::ScriptedPlatform platform;
    // The first reply, nullopt, is a cancelled dialog and must push no undo step. The second moves
    // the map by 1,1.
    platform.offsetReplies = {std::nullopt, OffsetChoices{{1, 1}, true}};
    RunOffset(state, platform);
    EXPECT_EQ(state.document.undoStack().count(), 0);

    RunOffset(state, platform);
    // Trace: 19,0 moved by 1,1 gives 20,1, and x = 20 wraps to 0 on a 20-wide map.
    EXPECT_EQ(state.document.grid().at(0, 1), OceanTile);  // wrapped round from the east edge
    // The village moves with its cell, from 2,2 to 3,3, and keeps tribe 4.
    EXPECT_EQ(state.document.villages(), (VillageList{{4, 3, 3}}));
    EXPECT_EQ(state.document.undoStack().undoText(), QStringLiteral("Offset"));
}

TEST(ReshapeCommands, ReplaceCountsBeforeAndTellsTheRefusalsAfter)
{
    // Two villages of tribe 2, one of them on arctic as a village file may put it.
    EditorState state = testing::OpenMap(20, 20);
    testing::SetUpMap(state, [](MapGrid& grid, VillageList& villages) {
        // The arctic cell at 5,5 carries one of the two tribe-2 villages.
        grid.at(5, 5) = Tile{.terrain = Arctic, .kind = SpecialTerrain};
        villages = {{2, 5, 5}, {2, 6, 6}};
    });
    testing::ScriptedPlatform platform;
    // The reply asks to turn villages of tribe 2 into villages of tribe 7.
    platform.replaceReplies = {ReplaceChoices{{PaletteEntry::Village, 2}, {PaletteEntry::Village, 7}}};
    RunReplace(state, platform, QRegion(0, 0, 10, 10));

    // Passing a non-empty region makes the dialog open in its in-selection mode.
    EXPECT_EQ(platform.replaceInSelection, std::vector<bool>{true});
    ASSERT_EQ(platform.replaceCounts.size(), 1u);
    // The count of 2 comes before any change is made: both tribe-2 cells lie inside 0,0 to 9,9.
    EXPECT_EQ(platform.replaceCounts[0].cells, 2u);
    // Only the village at 6,6 becomes tribe 7. The one on arctic keeps tribe 2, and the message
    // after the work reports it.
    EXPECT_EQ(state.document.villages(), (VillageList{{2, 5, 5}, {7, 6, 6}}));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, QStringLiteral("Restriction"));
    EXPECT_EQ(platform.messages[0].text,
              QStringLiteral("Villages can't be placed on this terrain\r\n\r\n1 village was not placed."));
}

}  // namespace
}  // namespace arvenna

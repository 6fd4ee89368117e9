/*
 * Checks the Generate command: the unsaved question first, then a generate dialog whose size is
 * checked with the same limits as New, then the generated grid and villages replace the map.
 * Expected maps come from calling GenerateMap with the same inputs, so each run is required to
 * give the same output for the same choices. The result has no file path, counts as unsaved and
 * starts an empty history; a cancel in the question or the dialog keeps the open map.
 */
#include "commands/GenerateMapCommand.h"

#include "generate/Generator.h"
#include "support/EditorFixture.h"
#include "support/ScriptedPlatform.h"

#include <QUndoStack>

#include <gtest/gtest.h>

namespace arvenna {
namespace {

const QString UnsavedTitle = "The Map is not saved";

class GenerateMapCommandTest : public ::testing::Test {
protected:
    // The unsaved change makes every Generate ask its question first.
    GenerateMapCommandTest()
    {
        // An open map with an unsaved change and a village.
        state.document.replaceMap(MapGrid(30, 20, testing::PlainsTile), {{1, 3, 3}}, "/somewhere/old.mp", true, true);
    }

    EditorState state = testing::NamedEditor();
    testing::ScriptedPlatform platform;
    // A size as typed in the dialog, then three numbers handed to GenerateMap unchanged.
    const GenerateChoices choices{{"60", "40"}, 7, 45, 5};
};

TEST_F(GenerateMapCommandTest, GenerateMakesAnUnsavedMapWithoutFileWithItsVillagesAndNoHistory)
{
    platform.messageReplies = {MessageReply::No};
    // The first two sizes are refused (too small, then 110 x 110 = 12100 cells too big); the third
    // is generated.
    platform.generateReplies = {GenerateChoices{{"15", "200"}, 7, 45, 5}, GenerateChoices{{"110", "110"}, 7, 45, 5},
                                choices};
    RunGenerateMap(state, platform);

    EXPECT_EQ(platform.messageTitles(), (QStringList{UnsavedTitle, "The map is to small", "The map is to big"}));
    const GeneratedMap expected = GenerateMap({60, 40, 7, 45, 5});
    EXPECT_EQ(state.document.grid(), expected.grid);
    EXPECT_EQ(state.document.villages(), expected.villages);
    EXPECT_EQ(state.document.villages().size(), 40u);
    // The grid's village index points back into the generated list.
    EXPECT_EQ(state.document.villageIndexAt(expected.villages[3].x, expected.villages[3].y), 3);
    EXPECT_TRUE(state.document.filePath().isEmpty());
    EXPECT_TRUE(state.document.dirty());
    EXPECT_FALSE(state.document.readOnly());
    EXPECT_EQ(state.document.undoStack().count(), 0);
}

TEST_F(GenerateMapCommandTest, TheSymmetryShapeAndTribesArePassedOnAndAnUnfairStartIsNoted)
{
    // One No per run: the map made by the first Generate is unsaved again before the second.
    platform.messageReplies = {MessageReply::No, MessageReply::No};
    const TribeSet tribes = TribeSet::First(4);
    platform.generateReplies = {
        GenerateChoices{{"40", "40"}, 9, 40, 6, MapSymmetry::Rotate4, MapShape::Pangaea, tribes}};
    RunGenerateMap(state, platform);
    const GeneratedMap expected = GenerateMap({40, 40, 9, 40, 6, MapSymmetry::Rotate4, MapShape::Pangaea, tribes});
    EXPECT_EQ(state.document.grid(), expected.grid);
    EXPECT_EQ(state.document.villages(), expected.villages);

    // Too little land for ten villages of each tribe: the status bar says who got less.
    platform.generateReplies = {GenerateChoices{{"16", "16"}, 9, 20, 10}};
    RunGenerateMap(state, platform);
    ASSERT_FALSE(platform.statusNotes.isEmpty());
    EXPECT_TRUE(platform.statusNotes.last().startsWith("Not every tribe starts even:"))
        << platform.statusNotes.last().toStdString();
}

TEST_F(GenerateMapCommandTest, ACancelInTheQuestionOrTheDialogKeepsTheMap)
{
    const MapGrid before = state.document.grid();
    platform.messageReplies = {MessageReply::Cancel};
    RunGenerateMap(state, platform);
    // Cancel stops before the generate dialog, so no size was tried.
    EXPECT_TRUE(platform.generateSizesTried.empty());

    platform.messageReplies = {MessageReply::No};
    // A nullopt reply cancels the generate dialog itself.
    platform.generateReplies = {std::nullopt};
    RunGenerateMap(state, platform);
    EXPECT_TRUE(platform.generateReplies.empty());
    EXPECT_EQ(state.document.grid(), before);
    EXPECT_EQ(state.document.filePath(), "/somewhere/old.mp");
    EXPECT_EQ(state.document.villages().size(), 1u);
}

}  // namespace
}  // namespace arvenna

// The Edit menu's selection commands and Map > Crop to Selection on the
// editor's state: one step each, the read-only refusal, one village question.
#include "commands/SelectionCommands.h"

#include "support/EditorFixture.h"
#include "support/ScriptedPlatform.h"

#include <QUndoStack>

#include <gtest/gtest.h>

namespace arvenna {
namespace {

void Select(EditorState& state, const QRect& cells)
{
    CellSelection selection(state.document.size());
    selection.combine(cells, SelectionCombine::Replace);
    state.document.setSelection(selection);
}

TEST(SelectionCommands, CropKeepsTheSelectionsBoxAndAsksOnceAboutTheVillagesOutside)
{
    EditorState state = testing::OpenMap(8, 6);
    testing::SetUpMap(state, [](MapGrid&, VillageList& villages) {
        villages = {{1, 0, 0}, {2, 3, 2}, {1, 7, 5}, {4, 2, 1}};
    });
    // An L of cells: the crop keeps the rectangle around it.
    Select(state, QRect(2, 1, 1, 3));
    CellSelection selection = state.document.selection();
    selection.combine(QRect(2, 3, 3, 1), SelectionCombine::Add);
    state.document.setSelection(selection);
    testing::ScriptedPlatform platform;
    platform.choiceReplies = {0};

    RunCropToSelection(state, platform);
    ASSERT_EQ(platform.choices.size(), 1u);
    EXPECT_TRUE(platform.choices[0].text.startsWith(QStringLiteral("2 villages would lie outside the map")));
    EXPECT_EQ(platform.choices[0].buttons.value(0), QStringLiteral("Crop"));
    EXPECT_EQ(state.document.size(), QSize(3, 3));
    EXPECT_EQ(state.document.villages(), (VillageList{{2, 1, 1}, {4, 0, 0}}));
    EXPECT_EQ(state.document.selection().bounds(), QRect(0, 0, 3, 3));
    EXPECT_EQ(state.document.undoStack().undoText(), QStringLiteral("Crop"));
    state.document.undo();
    EXPECT_EQ(state.document.size(), QSize(8, 6));
    EXPECT_EQ(state.document.villages().size(), 4u);
}

TEST(SelectionCommands, AReadOnlyMapRefusesDeleteAndCropButSelectingWorks)
{
    EditorState state = testing::OpenMap(6, 6);
    testing::SetUpFile(state, QStringLiteral("/maps/locked.mp"), true, false);
    RunSelectAll(state.document);
    EXPECT_EQ(state.document.selection().count(), 36);
    testing::ScriptedPlatform platform;
    RunDelete(state, platform);
    RunCropToSelection(state, platform);
    EXPECT_EQ(platform.messageTitles(), (QStringList{"File is ReadOnly", "File is ReadOnly"}));
    EXPECT_EQ(state.document.undoStack().count(), 0);
    EXPECT_FALSE(state.document.dirty());
    RunInvertSelection(state.document);
    EXPECT_TRUE(state.document.selection().empty());
}

}  // namespace
}  // namespace arvenna

// The Edit menu's selection commands and Map > Crop to Selection on the
// editor's state: one step each, the read-only refusal, one village question.
#include "commands/SelectionCommands.h"

#include "support/EditorFixture.h"
#include "support/ScriptedPlatform.h"

#include <QUndoStack>

#include <gtest/gtest.h>

namespace arvenna {
namespace {

// Replaces the selection with one rectangle. The selection is sized to the map so that every cell
// of the map can be addressed.
void Select(EditorState& state, const QRect& cells)
{
    CellSelection selection(state.document.size());
    selection.combine(cells, SelectionCombine::Replace);
    state.document.setSelection(selection);
}

// Trace: the L covers x = 2 in rows 1 to 18 and row 18 from x = 2 to 18. Its box is therefore 2,1
// with size 17 x 18. Villages at 0,0 and 29,19 fall outside it, which is why the question says 2.
// The villages at 3,2 and 2,1 shift by -2,-1 to 1,1 and 0,0.
TEST(SelectionCommands, CropKeepsTheSelectionsBoxAndAsksOnceAboutTheVillagesOutside)
{
    EditorState state = testing::OpenMap(30, 20);
    testing::SetUpMap(state, [](MapGrid&, VillageList& villages) {
        villages = {{1, 0, 0}, {2, 3, 2}, {1, 29, 19}, {4, 2, 1}};
    });
    // An L of cells: the crop keeps the rectangle around it.
    Select(state, QRect(2, 1, 1, 18));
    CellSelection selection = state.document.selection();
    selection.combine(QRect(2, 18, 17, 1), SelectionCombine::Add);
    state.document.setSelection(selection);
    testing::ScriptedPlatform platform;
    // Reply 0 picks the first button, which the checks below require to be "Crop".
    platform.choiceReplies = {0};

    RunCropToSelection(state, platform);
    ASSERT_EQ(platform.choices.size(), 1u);
    EXPECT_TRUE(platform.choices[0].text.startsWith(QStringLiteral("2 villages would lie outside the map")));
    EXPECT_EQ(platform.choices[0].buttons.value(0), QStringLiteral("Crop"));
    EXPECT_EQ(state.document.size(), QSize(17, 18));
    EXPECT_EQ(state.document.villages(), (VillageList{{2, 1, 1}, {4, 0, 0}}));
    // The selection moves with the map, so its box now starts at the origin.
    EXPECT_EQ(state.document.selection().bounds(), QRect(0, 0, 17, 18));
    EXPECT_EQ(state.document.undoStack().undoText(), QStringLiteral("Crop"));
    state.document.undo();
    EXPECT_EQ(state.document.size(), QSize(30, 20));
    EXPECT_EQ(state.document.villages().size(), 4u);
}

// The kept box goes through the too-small rule of Resize. 15 x 15 and 16 x 15 each have a side
// below 16. The map 10 wide keeps its 10-wide side, so 10 x 16 crops, but 9 x 16 changes that side
// and is refused. None of these maps has villages, so no choice reply is needed.
TEST(SelectionCommands, CropKeepsResizesLimits)
{
    // A side may shrink to 16; one below 16 already (a map from a file) may stay.
    const struct {
        QSize map;
        QRect kept;
        bool cropped;
    } cases[] = {
        {{20, 20}, {0, 0, 15, 15}, false},
        {{20, 20}, {2, 3, 16, 15}, false},
        {{20, 20}, {2, 3, 16, 16}, true},
        {{10, 20}, {0, 2, 10, 16}, true},
        {{10, 20}, {0, 2, 9, 16}, false},
    };
    // Each case starts from a new map, because a crop that succeeds changes the state.
    for (const auto& c : cases) {
        EditorState state = testing::OpenMap(c.map.width(), c.map.height());
        Select(state, c.kept);
        testing::ScriptedPlatform platform;
        RunCropToSelection(state, platform);
        EXPECT_EQ(state.document.size(), c.cropped ? c.kept.size() : c.map) << c.kept.width() << "x" << c.kept.height();
        EXPECT_EQ(platform.messageTitles(), c.cropped ? QStringList() : QStringList{"The map is to small"});
    }
}

TEST(SelectionCommands, AReadOnlyMapRefusesDeleteAndCropButSelectingWorks)
{
    EditorState state = testing::OpenMap(6, 6);
    testing::SetUpFile(state, QStringLiteral("/maps/locked.mp"), true, false);
    // Selecting changes no map data, so it works on a read-only file: 6 x 6 gives 36 cells.
    RunSelectAll(state.document);
    EXPECT_EQ(state.document.selection().count(), 36);
    testing::ScriptedPlatform platform;
    RunDelete(state, platform);
    RunCropToSelection(state, platform);
    // Delete and Crop each give their own refusal, and neither pushes an undo step.
    EXPECT_EQ(platform.messageTitles(), (QStringList{"File is ReadOnly", "File is ReadOnly"}));
    EXPECT_EQ(state.document.undoStack().count(), 0);
    EXPECT_FALSE(state.document.dirty());
    // Inverting a full selection leaves it empty.
    RunInvertSelection(state.document);
    EXPECT_TRUE(state.document.selection().empty());
}

}  // namespace
}  // namespace arvenna

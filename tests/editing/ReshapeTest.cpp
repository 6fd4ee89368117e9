// Resize and Offset from the editor: the question about villages that would
// be removed, and the view, scroll bars and cursor that follow a new size.
#include "editing/Reshape.h"
#include "support/AllocationFailure.h"
#include "support/EditorFixture.h"
#include "support/ScriptedPlatform.h"
#include "view/ViewFollowsMap.h"
#include "view/Viewport.h"

#include <QUndoStack>

#include <gtest/gtest.h>

namespace arvenna {
namespace {

// A 20 x 20 map with villages of tribes 1, 1 and 3 near its east edge and
// one of tribe 2 in the west.
EditorState MapWithVillages()
{
    EditorState state = testing::OpenMap(20, 20);
    testing::SetUpMap(state, [](MapGrid&, VillageList& villages) {
        villages = {{1, 18, 2}, {2, 1, 1}, {1, 19, 5}, {3, 17, 9}};
    });
    return state;
}

TEST(Reshape, VillagesThatWouldBeLostAreNamedByTribeAndCancelKeepsTheMap)
{
    // Cut to 16 x 20 keeping the west: three villages of the east go.
    const MapReshape cut = ResizeTo({20, 20}, {16, 20}, MapAnchor::West, OceanTile);
    for (const bool go : {false, true}) {
        SCOPED_TRACE(go ? "Resize pressed" : "Cancel pressed");
        EditorState state = MapWithVillages();
        const MapGrid before = state.document.grid();
        testing::ScriptedPlatform platform;
        platform.choiceReplies = {go ? 0 : 1};

        EXPECT_EQ(ReshapeMap(state.document, platform, state.loaded.catalog.tribes, EditKind::Resize, cut), go);
        ASSERT_EQ(platform.choices.size(), 1u);
        EXPECT_EQ(platform.choices[0].text, QStringLiteral("3 villages would lie outside the map and will be removed:"
                                                           "\r\nTribe1: 2\r\nTribe3: 1"));
        EXPECT_EQ(platform.choices[0].buttons, (QStringList{"Resize", "Cancel"}));
        if (!go) {
            EXPECT_EQ(state.document.grid(), before);
            EXPECT_EQ(state.document.villages().size(), 4u);
            EXPECT_FALSE(state.document.dirty());
            continue;
        }
        EXPECT_EQ(state.document.size(), QSize(16, 20));
        EXPECT_EQ(state.document.villages(), (VillageList{{2, 1, 1}}));
        EXPECT_TRUE(state.document.dirty());
    }
}

TEST(Reshape, NoQuestionWhenNoVillageIsLost)
{
    EditorState state = MapWithVillages();
    testing::ScriptedPlatform platform;
    EXPECT_TRUE(ReshapeMap(state.document, platform, state.loaded.catalog.tribes, EditKind::Offset,
                           OffsetBy({20, 20}, {3, 3}, true, OceanTile)));
    EXPECT_TRUE(platform.choices.empty());
    EXPECT_EQ(state.document.undoStack().undoText(), QStringLiteral("Offset"));
}

TEST(Reshape, MemoryThatRunsOutKeepsTheMapAndSaysSo)
{
    // Fails each allocation of the resize in turn until one goes through.
    int failures = 0;
    for (long allocation = 0;; ++allocation) {
        SCOPED_TRACE(::testing::Message() << "allocation " << allocation);
        EditorState state = MapWithVillages();
        const MapGrid before = state.document.grid();
        testing::ScriptedPlatform platform;
        platform.choiceReplies = {0};
        testing::FailAllocation(allocation);
        const bool changed = ReshapeMap(state.document, platform, state.loaded.catalog.tribes, EditKind::Resize,
                                        ResizeTo({20, 20}, {16, 30}, MapAnchor::West, OceanTile));
        testing::StopFailingAllocations();
        if (!testing::AllocationHasFailed()) {
            EXPECT_TRUE(changed);
            break;
        }
        if (changed)
            continue;  // failed where nothing was lost, in the question
        ++failures;
        ASSERT_EQ(platform.messageTitles(), QStringList{"Not enough memory"});
        ASSERT_EQ(state.document.grid(), before);
        ASSERT_EQ(state.document.villages().size(), 4u);
        ASSERT_EQ(state.document.undoStack().count(), 0);
    }
    EXPECT_GT(failures, 5);
}

// The cursor stays on its cell as the map grows or shrinks around it, and
// moves into the map when its cell is cut off; the scroll bars keep the same
// cells in view; undo takes both back.
TEST(Reshape, TheViewFollowsTheCellsOfAResizedMap)
{
    EditorState state = MapWithVillages();
    ViewFollowsMap follows(state.document, state.view);
    FitViewToMap(state.view, state.document.size());
    state.view.cursor.moveTo({5, 6}, state.view.tileSize);
    ScrollHorizontally(state.view, 4);
    ScrollVertically(state.view, 2);
    testing::ScriptedPlatform platform;
    platform.choiceReplies = {0, 0};

    ReshapeMap(state.document, platform, state.loaded.catalog.tribes, EditKind::Resize,
               ResizeTo({20, 20}, {24, 30}, MapAnchor::SouthEast, OceanTile));
    EXPECT_EQ(state.view.cursor.cell(), QPoint(9, 16));
    EXPECT_EQ(state.view.hScrollMaximum, 24);
    EXPECT_EQ(state.view.vScrollMaximum, 30);
    EXPECT_EQ(state.view.hScrollValue, 8);
    EXPECT_EQ(state.view.vScrollValue, 12);

    state.document.undo();
    EXPECT_EQ(state.view.cursor.cell(), QPoint(5, 6));
    EXPECT_EQ(state.view.hScrollValue, 4);
    EXPECT_EQ(state.view.vScrollMaximum, 20);

    // Cut away the east: the cursor's cell is gone, it moves to the nearest cell.
    state.view.cursor.moveTo({18, 3}, state.view.tileSize);
    ReshapeMap(state.document, platform, state.loaded.catalog.tribes, EditKind::Resize,
               ResizeTo({20, 20}, {16, 16}, MapAnchor::NorthWest, OceanTile));
    EXPECT_EQ(state.view.cursor.cell(), QPoint(15, 3));
    EXPECT_EQ(state.view.hScrollValue, 4);
}

}  // namespace
}  // namespace arvenna

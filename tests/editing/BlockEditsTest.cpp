#include "editing/BlockEdits.h"

#include "editing/FloatingPaste.h"
#include "editing/Tools.h"
#include "support/EditorFixture.h"
#include "support/ScriptedPlatform.h"

#include <QUndoStack>

#include <gtest/gtest.h>

namespace arvenna {
namespace {

using testing::CellCentre;
using testing::OpenMap;
using testing::PlainsTile;

constexpr Tile Grass{.terrain = 4, .kind = OpenLand};
constexpr Tile Desert{.terrain = 1, .kind = OpenLand};

// A whole rectangle of `fill`.
CellBlock Filled(QSize size, Tile fill, VillageList villages = {})
{
    CellBlock block;
    block.size = size;
    block.cells.assign(static_cast<std::size_t>(size.width() * size.height()), fill);
    block.taken.assign(block.cells.size(), 1);
    block.villages = std::move(villages);
    return block;
}

void Select(MapDocument& document, const QRect& cells)
{
    CellSelection selection(document.size());
    selection.combine(cells, SelectionCombine::Replace);
    document.setSelection(selection);
}

TEST(BlockEdits, APasteAcrossTheMapsEdgeKeepsWhatLandsOnTheMapAsOneStep)
{
    EditorState state = OpenMap(4, 4);
    // A village under the paste, and one beside it that must keep its link.
    testing::SetUpMap(state, [](MapGrid&, VillageList& villages) { villages = {{6, 3, 3}, {7, 0, 0}}; });
    const MapGrid gridBefore = state.document.grid();
    VillageRefusals refusals;
    // 3 x 2 of grassland with villages at its corners; its top left on (2, 3).
    const CellBlock block = Filled({3, 2}, Grass, {{1, 0, 0}, {2, 2, 1}});
    ASSERT_TRUE(PasteBlock(state.document, block, {2, 3}, refusals));
    EXPECT_EQ(state.document.grid().at(3, 3), Grass);
    EXPECT_EQ((Tile{state.document.grid().at(2, 3).terrain, state.document.grid().at(2, 3).kind}), Grass);
    // The pasted cell took the place of the cell with its village; the
    // village whose cell fell off the map went with it, unremarked.
    EXPECT_EQ(state.document.villages(), (VillageList{{7, 0, 0}, {1, 2, 3}}));
    EXPECT_EQ(state.document.villageIndexAt(0, 0), 0);
    EXPECT_EQ(state.document.villageIndexAt(2, 3), 1);
    EXPECT_TRUE(refusals.empty());
    EXPECT_EQ(state.document.selection().bounds(), QRect(2, 3, 2, 1));
    EXPECT_EQ(state.document.undoStack().undoText(), QStringLiteral("Paste"));
    state.document.undo();
    EXPECT_EQ(state.document.grid(), gridBefore);
    EXPECT_EQ(state.document.villages(), (VillageList{{6, 3, 3}, {7, 0, 0}}));
    EXPECT_EQ(state.document.villageIndexAt(3, 3), 0);
}

TEST(BlockEdits, PastedVillagesThatBreakRestrictionAndLimitAreToldInOneMessage)
{
    EditorState state = OpenMap(90, 3);
    testing::SetUpMap(state, [](MapGrid&, VillageList& villages) {
        for (int x = 0; x < MaxPlacedVillages - 1; ++x)
            villages.push_back({1, std::int16_t(x), 0});
    });
    // A village on ocean (which another editor's file may hold), then two on land.
    CellBlock block = Filled({3, 1}, Grass, {{5, 0, 0}, {6, 1, 0}, {7, 2, 0}});
    block.cells[0] = OceanTile;
    state.tools.floating = FloatingBlock(block, {1, 2});
    testing::ScriptedPlatform platform;
    PlaceFloating(state, platform);

    EXPECT_FALSE(state.tools.floating);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, QStringLiteral("Villages Not Placed"));
    EXPECT_TRUE(platform.messages[0].text.contains(QStringLiteral("Villages can't be placed on this terrain")));
    EXPECT_TRUE(platform.messages[0].text.contains(QStringLiteral("more then 84")));
    EXPECT_EQ(state.document.villages().size(), std::size_t(MaxPlacedVillages));
    EXPECT_EQ(state.document.villages().back(), (Village{6, 1, 2}));
    EXPECT_EQ(state.document.undoStack().count(), 1);
}

TEST(BlockEdits, MovingTheSelectionCarriesCellsAndVillagesAndLeavesTheGroundAround)
{
    // An island of desert with a village, in grassland: moved one cell right,
    // onto part of itself, it leaves grassland behind.
    EditorState state = OpenMap(6, 3, Grass);
    testing::SetUpMap(state, [](MapGrid& grid, VillageList& villages) {
        grid.at(1, 1) = Desert;
        grid.at(2, 1) = Desert;
        villages = {{3, 0, 0}, {4, 2, 1}};
    });
    const MapGrid gridBefore = state.document.grid();
    const VillageList villagesBefore = state.document.villages();
    testing::ScriptedPlatform platform;
    ChooseTool(state.tools, MapTool::Select);
    Select(state.document, QRect(1, 1, 2, 1));

    // Dropped where it was picked up: nothing changes.
    ToolPress(state, platform, MouseButton::Left, {}, CellCentre(state, {1, 1}));
    ToolMove(state, platform, MouseButton::Left, {}, CellCentre(state, {1, 1}));
    ToolRelease(state, platform, CellCentre(state, {1, 1}));
    EXPECT_EQ(state.document.undoStack().count(), 0);
    EXPECT_FALSE(state.tools.floating);

    ToolPress(state, platform, MouseButton::Left, {}, CellCentre(state, {2, 1}));
    ToolMove(state, platform, MouseButton::Left, {}, CellCentre(state, {3, 1}));
    ASSERT_TRUE(state.tools.floating);
    EXPECT_EQ(state.tools.floating->cells(), QRect(2, 1, 2, 1));
    EXPECT_EQ(state.document.grid(), gridBefore);  // nothing changes until the drop
    ToolRelease(state, platform, CellCentre(state, {3, 1}));

    const MapGrid& grid = state.document.grid();
    EXPECT_EQ(grid.at(1, 1), Grass);
    EXPECT_EQ((Tile{grid.at(2, 1).terrain, grid.at(2, 1).kind}), Desert);
    EXPECT_EQ((Tile{grid.at(3, 1).terrain, grid.at(3, 1).kind}), Desert);
    EXPECT_EQ(state.document.villages(), (VillageList{{3, 0, 0}, {4, 3, 1}}));
    EXPECT_EQ(state.document.villageIndexAt(3, 1), 1);
    EXPECT_EQ(state.document.selection().bounds(), QRect(2, 1, 2, 1));
    EXPECT_EQ(state.document.undoStack().undoText(), QStringLiteral("Move"));
    EXPECT_TRUE(platform.messages.empty());
    state.document.undo();
    EXPECT_EQ(state.document.grid(), gridBefore);
    EXPECT_EQ(state.document.villages(), villagesBefore);
    EXPECT_EQ(state.document.selection().bounds(), QRect(1, 1, 2, 1)) << "the outline goes back with the cells";
    state.document.redo();
    EXPECT_EQ(state.document.selection().bounds(), QRect(2, 1, 2, 1));
}

TEST(BlockEdits, FlippingAndTurningInPlaceAreOneStepEachAboutTheSelectionsMiddle)
{
    EditorState state = OpenMap(5, 5);
    testing::SetUpMap(state, [](MapGrid& grid, VillageList& villages) {
        grid.at(1, 2) = Desert;
        grid.at(3, 2) = Grass;
        villages = {{2, 1, 2}};
    });
    Select(state.document, QRect(1, 2, 3, 1));
    VillageRefusals refusals;
    ASSERT_TRUE(TurnSelection(state.document, BlockTurn::FlipHorizontal, refusals));
    EXPECT_EQ(state.document.grid().at(1, 2), Grass);
    EXPECT_EQ(state.document.grid().at(3, 2).terrain, Desert.terrain);
    EXPECT_EQ(state.document.villages(), (VillageList{{2, 3, 2}}));
    EXPECT_EQ(state.document.undoStack().undoText(), QStringLiteral("Flip"));

    // A quarter turn stands the row up about its middle cell; the cells it
    // leaves take the surrounding plains.
    ASSERT_TRUE(TurnSelection(state.document, BlockTurn::RotateClockwise, refusals));
    EXPECT_EQ(state.document.selection().bounds(), QRect(2, 1, 1, 3));
    EXPECT_EQ(state.document.grid().at(1, 2), PlainsTile);
    EXPECT_EQ(state.document.grid().at(2, 1), Grass);
    EXPECT_EQ(state.document.villages(), (VillageList{{2, 2, 3}}));
    EXPECT_EQ(state.document.undoStack().undoText(), QStringLiteral("Rotate"));
    EXPECT_EQ(state.document.undoStack().count(), 2);
    EXPECT_TRUE(refusals.empty());
}

}  // namespace
}  // namespace arvenna

#include "editing/BlockEdits.h"

#include "editing/FloatingPaste.h"
#include "editing/Tools.h"
#include "support/EditorFixture.h"
#include "support/ScriptedPlatform.h"

#include <QUndoStack>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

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
    // village whose cell fell off the map went with it (a floating paste
    // keeps to the map, or asks before it leaves cells off it).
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
    state.tools.floating = FloatingBlock(block, {1, 2}, state.document.size());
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

// An 18 x 16 map with a 2 x 6 block of desert and three villages at its
// right edge, the block selected.
EditorState BlockAtTheRightEdge()
{
    EditorState state = OpenMap(18, 16, Grass);
    testing::SetUpMap(state, [](MapGrid& grid, VillageList& villages) {
        for (int y = 5; y < 11; ++y) {
            grid.at(16, y) = Desert;
            grid.at(17, y) = Desert;
        }
        villages = {{1, 17, 5}, {2, 16, 8}, {3, 17, 10}, {4, 2, 2}};
    });
    Select(state.document, QRect(16, 5, 2, 6));
    return state;
}

// Cells of desert, with or without a village.
int DesertCells(const MapGrid& grid)
{
    return static_cast<int>(std::count_if(grid.cells().begin(), grid.cells().end(), [](const Tile& t) {
        return t.terrain == Desert.terrain && t.kind == Desert.kind;
    }));
}

TEST(BlockEdits, NothingIsDroppedAtTheMapsEdge)
{
    struct Case {
        const char* what;
        std::function<bool(EditorState&)> edit;
        QRect selected;  // where the cells end
    };
    const Case cases[] = {
        {"a quarter turn moves back onto the map",
         [](EditorState& s) {
             VillageRefusals refusals;
             return TurnSelection(s.document, BlockTurn::RotateClockwise, refusals);
         },
         QRect(12, 7, 6, 2)},
        {"the other quarter turn too",
         [](EditorState& s) {
             VillageRefusals refusals;
             return TurnSelection(s.document, BlockTurn::RotateAnticlockwise, refusals);
         },
         QRect(12, 7, 6, 2)},
        {"a move past the edge stops at it",
         [](EditorState& s) {
             VillageRefusals refusals;
             return MoveSelection(s.document, {2, 3}, refusals);
         },
         QRect(16, 8, 2, 6)},
        {"a drag past the edge stops at it",
         [](EditorState& s) {
             testing::ScriptedPlatform platform;
             ChooseTool(s.tools, MapTool::Select);
             ToolPress(s, platform, MouseButton::Left, {}, CellCentre(s, {16, 5}));
             ToolMove(s, platform, MouseButton::Left, {}, CellCentre(s, {17, 15}));
             EXPECT_EQ(s.tools.floating->cells(), QRect(16, 10, 2, 6));
             ToolRelease(s, platform, CellCentre(s, {17, 15}));
             return s.document.undoStack().count() == 1;
         },
         QRect(16, 10, 2, 6)},
    };
    for (const Case& c : cases) {
        EditorState state = BlockAtTheRightEdge();
        ASSERT_TRUE(c.edit(state)) << c.what;
        EXPECT_EQ(state.document.selection().bounds(), c.selected) << c.what;
        EXPECT_EQ(state.document.selection().count(), 12) << c.what;
        EXPECT_EQ(DesertCells(state.document.grid()), 12) << c.what;
        EXPECT_EQ(state.document.villages().size(), 4u) << c.what;
        for (const Village& v : state.document.villages())
            EXPECT_TRUE(c.selected.contains(v.x, v.y) || v.tribe == 4) << c.what;
    }

    // Turned, a selection longer than the map is high would not fit: nothing turns.
    EditorState state = OpenMap(18, 16, Grass);
    Select(state.document, QRect(0, 3, 17, 1));
    VillageRefusals refusals;
    EXPECT_FALSE(TurnSelection(state.document, BlockTurn::RotateClockwise, refusals));
    EXPECT_EQ(state.document.undoStack().count(), 0);
    EXPECT_EQ(state.document.selection().bounds(), QRect(0, 3, 17, 1));
}

TEST(BlockEdits, AFloatingPasteKeepsToTheMapAndALargerOneAsksFirst)
{
    EditorState state = OpenMap(18, 16, Grass);
    testing::ScriptedPlatform platform;
    state.tools.floating = FloatingBlock(Filled({4, 6}, Desert, {{1, 3, 5}}), {17, 15}, state.document.size());
    EXPECT_EQ(state.tools.floating->cells(), QRect(14, 10, 4, 6));
    FollowPointer(*state.tools.floating, {0, 0}, state.document.size());
    EXPECT_EQ(state.tools.floating->cells(), QRect(0, 0, 4, 6));
    // A quarter turn at the left edge moves back onto the map.
    TurnFloating(*state.tools.floating, BlockTurn::RotateClockwise, state.document.size());
    EXPECT_EQ(state.tools.floating->cells(), QRect(0, 1, 6, 4));
    PlaceFloating(state, platform);
    EXPECT_EQ(DesertCells(state.document.grid()), 24);
    EXPECT_TRUE(platform.choices.empty());

    // Wider than the map: placing it names what would be left out, and
    // Cancel keeps it floating with the map as it was.
    CellBlock wide = Filled({20, 2}, Desert, {{1, 0, 0}, {2, 19, 1}, {2, 18, 0}, {3, 5, 1}});
    state.tools.floating = FloatingBlock(wide, {10, 8}, state.document.size());
    EXPECT_EQ(state.tools.floating->cells(), QRect(0, 7, 20, 2));
    const MapGrid before = state.document.grid();
    platform.choiceReplies = {1, 0};
    PlaceFloating(state, platform);
    ASSERT_EQ(platform.choices.size(), 1u);
    EXPECT_EQ(platform.choices[0].text,
              "4 pasted cells lie outside the map and will be left out.\r\nVillages on them:\r\nTribe2: 2");
    EXPECT_EQ(platform.choices[0].buttons, (QStringList{"Paste", "Cancel"}));
    EXPECT_TRUE(state.tools.floating);
    EXPECT_EQ(state.document.grid(), before);
    FollowPointer(*state.tools.floating, {0, 8}, state.document.size());
    EXPECT_EQ(state.tools.floating->cells(), QRect(-2, 7, 20, 2)) << "either end may be left out";
    PlaceFloating(state, platform);
    EXPECT_FALSE(state.tools.floating);
    EXPECT_EQ(state.document.undoStack().undoText(), QStringLiteral("Paste"));
    EXPECT_EQ(platform.choices[1].text.count("Tribe1: 1"), 1);
}

TEST(BlockEdits, AnEditThatChangesNothingMakesNoStepAndKeepsTheVillageOrder)
{
    // A 3 x 3 block of plains with a village in its middle, and a village
    // before it in the list: the village file reads "5,5 10,10" before and after.
    EditorState state = OpenMap(16, 16);
    testing::SetUpMap(state, [](MapGrid&, VillageList& villages) { villages = {{1, 5, 5}, {1, 10, 10}}; });
    Select(state.document, QRect(9, 9, 3, 3));
    VillageRefusals refusals;
    for (const BlockTurn turn : {BlockTurn::FlipHorizontal, BlockTurn::FlipVertical, BlockTurn::RotateClockwise,
                                 BlockTurn::RotateAnticlockwise}) {
        EXPECT_FALSE(TurnSelection(state.document, turn, refusals)) << int(turn);
        EXPECT_EQ(state.document.villages(), (VillageList{{1, 5, 5}, {1, 10, 10}})) << int(turn);
    }
    EXPECT_EQ(state.document.undoStack().count(), 0);
    EXPECT_FALSE(state.document.dirty());

    // A turn that moves other cells keeps the village that ends on its own cell in its place.
    testing::SetUpMap(state, [](MapGrid& grid, VillageList& villages) {
        grid.at(9, 9) = Desert;
        villages = {{2, 10, 10}, {1, 5, 5}};
    });
    Select(state.document, QRect(9, 9, 3, 3));
    ASSERT_TRUE(TurnSelection(state.document, BlockTurn::FlipHorizontal, refusals));
    EXPECT_EQ(state.document.villages(), (VillageList{{2, 10, 10}, {1, 5, 5}}));
    EXPECT_EQ(state.document.grid().at(11, 9).terrain, Desert.terrain);

    // A paste of the same village on its own cell leaves it where it stands in the list too.
    ASSERT_TRUE(PasteBlock(state.document, Filled({1, 1}, Grass, {{2, 0, 0}}), {10, 10}, refusals));
    EXPECT_EQ(state.document.villages(), (VillageList{{2, 10, 10}, {1, 5, 5}}));
    EXPECT_FALSE(PasteBlock(state.document, Filled({1, 1}, Grass, {{2, 0, 0}}), {10, 10}, refusals));
}

}  // namespace
}  // namespace arvenna

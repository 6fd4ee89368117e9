/*
 * Tests selecting cells. MagicWandCells takes the connected cells like the one clicked, and
 * SameCells takes every like cell on the map; both are read back through Rows pictures. With the
 * Select tool, a plain drag replaces the selection, Shift adds, Ctrl takes away and Alt does
 * nothing, while Escape during a drag restores the selection from before the press. A Ctrl click
 * with the magic wand takes the wand's cells away. EraseSelection with Delete strips selected
 * cells down to their ground, removes only the villages inside, and undoes as one step back to the
 * same cells and village list.
 */
#include "editing/Selecting.h"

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
constexpr Tile ForestHills{.terrain = 4, .kind = ForestedLand, .hills = true};

// One string per map row, '#' for a selected cell and '.' otherwise, so a whole selection compares
// as a small picture.
std::vector<std::string> Rows(const CellSelection& selection)
{
    std::vector<std::string> rows;
    for (int y = 0; y < selection.mapSize().height(); ++y) {
        std::string row;
        for (int x = 0; x < selection.mapSize().width(); ++x)
            row += selection.contains(x, y) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

// A 4 x 3 map of plains with grassland where `pattern` has 'g'; a village
// does not make a cell unlike its neighbours.
EditorState PatternMap(const std::vector<std::string>& pattern)
{
    // The map is 4 x 3, matching the three four-letter rows each pattern must have.
    EditorState state = OpenMap(4, 3);
    testing::SetUpMap(state, [&](MapGrid& grid, VillageList& villages) {
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 4; ++x)
                grid.at(x, y) = pattern[y][x] == 'g' ? Grass : PlainsTile;
        }
        // Tribe 2 at (3,2), a grassland cell in the pattern used below. SameCells from there still
        // takes both grassland patches, and the wand from (2,0) leaves (3,2) out with the
        // grassland.
        villages.push_back({2, 3, 2});
    });
    return state;
}

TEST(Selecting, MagicWandTakesTheConnectedLikeCellsAndSelectSameTakesAllOfThem)
{
    const EditorState state = PatternMap({"gg..", "....", "..gg"});
    // From (0,0), only the two grassland cells of row 0 are taken; the patch at (2,2) to (3,2) is
    // not connected to it.
    EXPECT_EQ(Rows(MagicWandCells(state.document.grid(), {0, 0})), (std::vector<std::string>{"##..", "....", "...."}));
    EXPECT_EQ(Rows(SameCells(state.document.grid(), {3, 2})), (std::vector<std::string>{"##..", "....", "..##"}));
    // From plains at (2,0), row 1 links every plains cell, so all eight are taken.
    EXPECT_EQ(Rows(MagicWandCells(state.document.grid(), {2, 0})), (std::vector<std::string>{"..##", "####", "##.."}));
}

TEST(Selecting, ToolKeysReplaceAddAndTakeAwayAndEscapeGivesBackTheSelectionBefore)
{
    EditorState state = OpenMap(5, 4);
    testing::ScriptedPlatform platform;
    ChooseTool(state.tools, MapTool::Select);
    const auto drag = [&](ShiftKeys shift, QPoint from, QPoint to) {
        ToolPress(state, platform, MouseButton::Left, shift, CellCentre(state, from));
        ToolMove(state, platform, MouseButton::Left, shift, CellCentre(state, to));
        ToolRelease(state, platform, CellCentre(state, to));
    };
    // Dragging from (3,3) up to (0,0) selects the same 4 x 4 block as dragging down, covering
    // columns 0 to 3 of all four rows.
    drag({}, {3, 3}, {0, 0});
    EXPECT_EQ(Rows(state.document.selection()), (std::vector<std::string>{"####.", "####.", "####.", "####."}));
    // The cursor still moves to where the button went up.
    EXPECT_EQ(state.view.cursor.cell(), QPoint(0, 0));
    // Ctrl takes away (1,1) to (2,2) and Shift adds the single cell (4,0), which gives the picture
    // below.
    drag(ShiftKey::Ctrl, {1, 1}, {2, 2});
    drag(ShiftKey::Shift, {4, 0}, {4, 0});
    EXPECT_EQ(Rows(state.document.selection()), (std::vector<std::string>{"#####", "#..#.", "#..#.", "####."}));
    const CellSelection before = state.document.selection();
    // Alt selects nothing.
    drag(ShiftKey::Alt, {0, 0}, {4, 3});
    EXPECT_EQ(state.document.selection(), before);

    // A plain press outside the selection starts a new one.
    ToolPress(state, platform, MouseButton::Left, {}, CellCentre(state, {1, 1}));
    ToolMove(state, platform, MouseButton::Left, {}, CellCentre(state, {2, 1}));
    EXPECT_EQ(state.document.selection().count(), 2);
    EXPECT_TRUE(ToolKey(state, KeyEscape));
    EXPECT_EQ(state.document.selection(), before);

    ChooseTool(state.tools, MapTool::MagicWand);
    // The whole map is plains, so the wand's cells are every cell. Taking them away with Ctrl
    // leaves an empty selection, and no message is shown.
    ToolPress(state, platform, MouseButton::Left, ShiftKey::Ctrl, CellCentre(state, {2, 2}));
    EXPECT_TRUE(state.document.selection().empty());
    EXPECT_TRUE(platform.messages.empty());
}

TEST(Selecting, DeleteKeepsTheGroundAndItsUndoGivesBackCellsAndVillagesExactly)
{
    EditorState state = OpenMap(4, 2, ForestHills);
    testing::SetUpMap(state, [](MapGrid& grid, VillageList& villages) {
        grid.at(0, 1) = OceanTile;
        // Villages are {tribe, x, y}: tribe 3 at (1,0) lies inside the selected block (0,0) to
        // (1,1), while the other two lie outside it.
        villages = {{3, 1, 0}, {5, 2, 1}, {1, 3, 1}};
    });
    const MapGrid gridBefore = state.document.grid();
    const VillageList villagesBefore = state.document.villages();
    CellSelection selection(state.document.size());
    selection.combine(QRect(0, 0, 2, 2), SelectionCombine::Replace);
    state.document.setSelection(selection);

    ASSERT_TRUE(EraseSelection(state.document, EditKind::Delete));
    // Forest and hills go and the terrain stays. The ocean cell is unchanged, and a cell outside
    // the block keeps its forest and hills.
    EXPECT_EQ(state.document.grid().at(1, 0), (Tile{.terrain = 4, .kind = OpenLand}));
    EXPECT_EQ(state.document.grid().at(0, 1), OceanTile);
    EXPECT_EQ(state.document.grid().at(2, 0), ForestHills);
    // Only the village inside is gone; the others keep their order and links.
    EXPECT_EQ(state.document.villages(), (VillageList{{5, 2, 1}, {1, 3, 1}}));
    // After the removal the village at (3,1) has moved from index 2 to 1.
    EXPECT_EQ(state.document.villageIndexAt(3, 1), 1);
    EXPECT_EQ(state.document.undoStack().undoText(), QStringLiteral("Delete"));

    state.document.undo();
    EXPECT_EQ(state.document.grid(), gridBefore);
    EXPECT_EQ(state.document.villages(), villagesBefore);
    // Undo puts the removed village back at its old index 0, not at the end.
    EXPECT_EQ(state.document.villageIndexAt(1, 0), 0);
}

}  // namespace
}  // namespace arvenna

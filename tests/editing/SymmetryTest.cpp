/*
 * Checks that, under each symmetry setting, a tool's edit lands on every symmetric cell and makes
 * one undo step, and that the brush outline, erase, fill and village placement follow the copies.
 * It also checks that refused copies are reported once at the end of the stroke. The SymmetricEdit
 * fixture holds an EditorState and a ScriptedPlatform that records messages. Its helpers choose a
 * tool, drive press, move and release with Shift held, and read the villages back. Each case sets
 * state.tools.symmetry before calling open(), which reopens the map but keeps that symmetry.
 */
#include "editing/Brush.h"
#include "editing/Tools.h"
#include "editing/Villages.h"
#include "support/EditorFixture.h"
#include "support/ScriptedPlatform.h"

#include <QUndoStack>

#include <gtest/gtest.h>

namespace arvenna {
namespace {

using testing::CellCentre;
using testing::ChangedCells;
using testing::OpenMap;
using testing::PlainsTile;
using Cells = std::set<std::pair<int, int>>;

// A 16 x 12 map of plains (15 x 11 for the middle lines), edited with the
// tools under a symmetry.
class SymmetricEdit : public ::testing::Test {
protected:
    // OpenMap replaces the whole state, tools included, so the symmetry is saved first and put
    // back afterwards; without this, every case would lose the symmetry it set before opening.
    void open(int width, int height, Tile fill = PlainsTile)
    {
        const Symmetry symmetry = state.tools.symmetry;
        state = OpenMap(width, height, fill);
        state.tools.symmetry = symmetry;
    }
    void use(MapTool tool, PaletteEntry entry)
    {
        // The tool is chosen first and the palette entry set after it.
        ChooseTool(state.tools, tool);
        state.tools.selectedTerrain = entry;
    }
    void drag(QPoint from, QPoint to, MouseButtons button = MouseButton::Left)
    {
        // Cells are turned into pixel centres by CellCentre; the release takes no button.
        ToolPress(state, platform, button, ShiftKey::Shift, CellCentre(state, from));
        ToolMove(state, platform, button, ShiftKey::Shift, CellCentre(state, to));
        ToolRelease(state, platform, CellCentre(state, to));
    }
    // A click is a drag that starts and ends on one cell, so it still sends press, move and
    // release.
    void click(QPoint cell, MouseButtons button = MouseButton::Left) { drag(cell, cell, button); }
    void villageMode(int tribe)
    {
        state.controls.villageButtonChecked = true;
        // The toggle is reported as the button would report it, and the tribe is set only after
        // it.
        VillageModeToggled(state.controls, state.tools);
        state.tools.currentTribe = tribe;
    }
    // The villages of the map as (x, y) -> tribe, from the cells.
    std::map<std::pair<int, int>, int> Villages() const
    {
        std::map<std::pair<int, int>, int> villages;
        for (const Village& v : state.document.villages()) {
            // Each listed village must carry the same tribe as its grid cell; a mismatch fails the
            // test, but the entry is still recorded, and a second village at the same cell
            // overwrites the first.
            EXPECT_EQ(state.document.grid().at(v.x, v.y).tribe, v.tribe);
            villages[{v.x, v.y}] = v.tribe;
        }
        return villages;
    }

    // On 16 x 12 a left-right mirror sends x to 15 - x and a top-bottom mirror sends y to 11 - y,
    // as the cases below expect.
    EditorState state = OpenMap(16, 12);
    testing::ScriptedPlatform platform;
};

TEST_F(SymmetricEdit, EachToolActsAtTheSymmetricCellsInOneStep)
{
    struct Case {
        const char* name;
        Symmetry symmetry;
        MapTool tool;
        QPoint from;
        QPoint to;
        Cells expected;
    };
    // Worked cases: mirroring (1,1) and (2,1) left-right gives (14,1) and (13,1); a half turn
    // sends (x,y) to (15-x, 11-y), so (3,1) goes to (12,10); the stroke across the middle covers
    // 6..8, whose mirrors 9..7 overlap it, leaving four cells.
    const std::vector<Case> cases = {
        {"stroke, left-right",
         Symmetry::MirrorLeftRight,
         MapTool::Brush,
         {1, 1},
         {2, 1},
         {{1, 1}, {2, 1}, {13, 1}, {14, 1}}},
        {"stroke, top-bottom", Symmetry::MirrorTopBottom, MapTool::Brush, {1, 1}, {1, 1}, {{1, 1}, {1, 10}}},
        {"stroke, both", Symmetry::MirrorBoth, MapTool::Brush, {0, 0}, {0, 0}, {{0, 0}, {15, 0}, {0, 11}, {15, 11}}},
        {"stroke across the middle line",
         Symmetry::MirrorLeftRight,
         MapTool::Brush,
         {6, 3},
         {8, 3},
         {{6, 3}, {7, 3}, {8, 3}, {9, 3}}},
        {"line, half turn",
         Symmetry::Rotate180,
         MapTool::Line,
         {1, 1},
         {3, 1},
         {{1, 1}, {2, 1}, {3, 1}, {12, 10}, {13, 10}, {14, 10}}},
        {"rectangle, both",
         Symmetry::MirrorBoth,
         MapTool::Rectangle,
         {0, 0},
         {1, 1},
         {{0, 0},
          {1, 0},
          {0, 1},
          {1, 1},
          {14, 0},
          {15, 0},
          {14, 1},
          {15, 1},
          {0, 10},
          {1, 10},
          {0, 11},
          {1, 11},
          {14, 10},
          {15, 10},
          {14, 11},
          {15, 11}}},
        {"quarter turns do not fit 16 x 12: none", Symmetry::Rotate90, MapTool::Brush, {1, 1}, {1, 1}, {{1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The symmetry is set before open() so that open() carries it over into the fresh state.
        state.tools.symmetry = c.symmetry;
        open(16, 12);
        use(c.tool, PaletteEntry::Forest);
        drag(c.from, c.to);
        EXPECT_EQ(ChangedCells(state, PlainsTile), c.expected);
        // A single undo entry proves the stroke and all its copies were pushed as one step;
        // undoing it must bring back plain cells everywhere.
        EXPECT_EQ(state.document.undoStack().count(), 1);
        state.document.undo();
        EXPECT_TRUE(ChangedCells(state, PlainsTile).empty());
    }
}

TEST_F(SymmetricEdit, TheOutlineShowsTheCopies)
{
    state.tools.symmetry = Symmetry::MirrorBoth;
    // For cell (2,3) under both mirrors, the outline adds (13,3), (2,8) and (13,8), one 1 x 1
    // square each.
    EXPECT_EQ(BrushPreview(state.tools, state.document.size(), {2, 3}),
              QRegion(2, 3, 1, 1) + QRegion(13, 3, 1, 1) + QRegion(2, 8, 1, 1) + QRegion(13, 8, 1, 1));
    state.tools.symmetry = Symmetry::Rotate90;
    // A quarter turn cannot map a 16 x 12 map onto itself, so the outline is the cell alone.
    EXPECT_EQ(BrushPreview(state.tools, state.document.size(), {2, 3}), QRegion(2, 3, 1, 1)) << "16 x 12: no turn";
}

TEST_F(SymmetricEdit, EraseTakesTheOverlayAtEveryCopy)
{
    state.tools.symmetry = Symmetry::Rotate90;
    // A 12 x 12 map allows quarter turns: (x,y) goes to (11-y, x), so (3,1) leads to (10,3),
    // (8,10) and (1,8).
    open(12, 12, Tile{.terrain = 2, .kind = ForestedLand});
    use(MapTool::Brush, PaletteEntry::Forest);
    // With the forest entry, the right button erases forest, so the four copies lose their forest
    // and differ from the forested fill.
    click({3, 1}, MouseButton::Right);
    EXPECT_EQ(ChangedCells(state, Tile{.terrain = 2, .kind = ForestedLand}), (Cells{{3, 1}, {10, 3}, {8, 10}, {1, 8}}));
    EXPECT_EQ(state.document.undoStack().undoText(), "Erase");
}

TEST_F(SymmetricEdit, FillFillsTheMirroredRegionsToo)
{
    // Two lakes, one each side, and a strait across the middle.
    state.tools.symmetry = Symmetry::MirrorLeftRight;
    // The lakes at (1,1),(2,1) mirror onto (14,1),(13,1); the strait on row 6 from x 5 to 10
    // mirrors onto itself.
    testing::SetUpMap(state, [](MapGrid& grid, VillageList&) {
        for (const QPoint cell : {QPoint(1, 1), QPoint(2, 1), QPoint(14, 1), QPoint(13, 1)})
            grid.at(cell.x(), cell.y()) = OceanTile;
        for (int x = 5; x <= 10; ++x)
            grid.at(x, 6) = OceanTile;
    });
    use(MapTool::Fill, PaletteEntry::Grassland);
    // The first click fills the left lake and its mirror (4 cells), the second fills the strait (6
    // cells), which is 10 cells in two undo steps.
    click({1, 1});
    click({5, 6});
    // The tile the test expects the Grassland entry to paint.
    const Tile grass{.terrain = 4};
    EXPECT_EQ(state.document.grid().at(14, 1), grass);
    EXPECT_EQ(state.document.grid().at(13, 1), grass);
    EXPECT_EQ(state.document.grid().at(10, 6), grass);
    EXPECT_EQ(ChangedCells(state, PlainsTile).size(), 10u);
    EXPECT_EQ(state.document.undoStack().count(), 2);
}

TEST_F(SymmetricEdit, VillageCopiesKeepTheTribeOrTakeTheNextOnes)
{
    struct Case {
        const char* name;
        bool nextTribe;
        int tribe;
        QSize map;
        QPoint cell;
        std::map<std::pair<int, int>, int> expected;
    };
    // For (3,2) on 16 x 12, the copies are (12,2), (3,9) and (12,9). With next tribes they take
    // the following numbers in that order, and after 8 they wrap to 1, so 7 gives 8, 1, 2. On 15 x
    // 11, column 7 and row 5 map to themselves, so a cell on both gets no copy.
    const std::vector<Case> cases = {
        {"same tribe", false, 5, {16, 12}, {3, 2}, {{{3, 2}, 5}, {{12, 2}, 5}, {{3, 9}, 5}, {{12, 9}, 5}}},
        {"next tribes", true, 5, {16, 12}, {3, 2}, {{{3, 2}, 5}, {{12, 2}, 6}, {{3, 9}, 7}, {{12, 9}, 8}}},
        {"after the last tribe the first",
         true,
         7,
         {16, 12},
         {3, 2},
         {{{3, 2}, 7}, {{12, 2}, 8}, {{3, 9}, 1}, {{12, 9}, 2}}},
        {"on the middle column of 15 x 11", true, 2, {15, 11}, {7, 1}, {{{7, 1}, 2}, {{7, 9}, 3}}},
        {"the middle cell of 15 x 11", true, 2, {15, 11}, {7, 5}, {{{7, 5}, 2}}},
    };
    state.tools.symmetry = Symmetry::MirrorBoth;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.map.width(), c.map.height());
        state.tools.copiesTakeNextTribe = c.nextTribe;
        villageMode(c.tribe);
        click(c.cell);
        EXPECT_EQ(Villages(), c.expected);
        EXPECT_EQ(state.document.undoStack().count(), 1);
        EXPECT_EQ(state.document.undoStack().undoText(), "Village");
        // Removing one removes its copies, whatever their tribe.
        click(c.cell, MouseButton::Right);
        EXPECT_TRUE(Villages().empty());
        EXPECT_TRUE(platform.messages.empty());
    }
}

TEST_F(SymmetricEdit, RefusedCopiesAreSaidOnceAtTheEndOfTheStroke)
{
    // Sea on the right half: every copy of the stroke is refused.
    state.tools.symmetry = Symmetry::MirrorLeftRight;
    // Columns 8..15 are ocean, so each left-half cell's mirror at 15 - x falls on water.
    testing::SetUpMap(state, [](MapGrid& grid, VillageList&) {
        for (int y = 0; y < 12; ++y) {
            for (int x = 8; x < 16; ++x)
                grid.at(x, y) = OceanTile;
        }
    });
    villageMode(3);
    ToolPress(state, platform, MouseButton::Left, ShiftKey::Shift, CellCentre(state, {2, 2}));
    // The stroke visits (2,2), (3,2) and (4,2), then returns over cells it already placed; only
    // the three distinct cells count, giving 3 placed villages and 3 refused copies.
    for (const QPoint cell : {QPoint(2, 2), QPoint(3, 2), QPoint(4, 2), QPoint(3, 2), QPoint(2, 2)})
        ToolMove(state, platform, MouseButton::Left, ShiftKey::Shift, CellCentre(state, cell));
    EXPECT_TRUE(platform.messages.empty()) << "nothing while the stroke goes on";
    // Only the release shows the collected refusals, as one Restriction message.
    ToolRelease(state, platform, CellCentre(state, {2, 2}));
    ASSERT_EQ(platform.messageTitles(), QStringList{"Restriction"});
    EXPECT_EQ(platform.messages[0].text, "Villages can't be placed on this terrain\r\n\r\n3 villages were not placed.");
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(Villages().size(), 3u);

    // The limit refuses the copies beyond 84, in the same one message.
    platform.messages.clear();
    state.tools.symmetry = Symmetry::MirrorBoth;
    open(16, 12);
    testing::SetUpMap(state, [](MapGrid& grid, VillageList& villages) {
        // MaxPlacedVillages - 1 villages fill x 2..13 from row 2 down, away from (1,0) and its
        // copies; each cell's tribe is set to match the list.
        for (int i = 0; i < MaxPlacedVillages - 1; ++i) {
            villages.push_back({1, std::int16_t(2 + i % 12), std::int16_t(2 + i / 12)});
            grid.at(2 + i % 12, 2 + i / 12).tribe = 1;
        }
        grid.at(14, 0) = OceanTile;  // the first copy is refused on water
    });
    villageMode(3);
    // The one free slot takes (1,0); its copy at (14,0) is refused on water and the copies at
    // (1,11) and (14,11) by the limit, so 3 are refused, with both reasons under a different
    // title.
    click({1, 0});
    ASSERT_EQ(platform.messageTitles(), QStringList{"Villages Not Placed"});
    EXPECT_EQ(platform.messages[0].text,
              "Villages can't be placed on this terrain\r\nYou can not place more then 84 on the same map.\r\n\r\n"
              "3 villages were not placed.");
    EXPECT_EQ(state.document.villages().size(), std::size_t(MaxPlacedVillages));
}

TEST_F(SymmetricEdit, WithoutSymmetryARefusalIsSaidAtOnceAsBefore)
{
    // With no symmetry, the press and the move each report the refusal at once, making two
    // messages, and the release adds none.
    testing::SetUpMap(state, [](MapGrid& grid, VillageList&) { grid.at(2, 2) = OceanTile; });
    villageMode(3);
    ToolPress(state, platform, MouseButton::Left, ShiftKey::Shift, CellCentre(state, {2, 2}));
    ToolMove(state, platform, MouseButton::Left, ShiftKey::Shift, CellCentre(state, {2, 2}));
    EXPECT_EQ(platform.messageTitles(), (QStringList{"Restriction", "Restriction"}));
    ToolRelease(state, platform, CellCentre(state, {2, 2}));
    EXPECT_EQ(platform.messages.size(), 2u);
}

}  // namespace
}  // namespace arvenna

/*
 * Tests that scattering keeps a cell by a fixed function of seed, cell and percent, and that
 * painting with a scatter percent paints only the kept cells. ScatterKeeps is checked directly
 * over a 100 x 100 grid. The ScatterStroke fixture drives ToolPress, ToolMove and ToolRelease to
 * paint forest with a round size-9 brush on a 40 x 20 map and returns the grid. ScatterTools
 * repeats a drag with the brush, line and rectangle tools painting hills, then checks that each
 * drag is one undo step and that undo and redo give back exact grids.
 */
#include "editing/Scatter.h"

#include "editing/Brush.h"
#include "editing/Tools.h"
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

TEST(ScatterKeeps, TheSameSeedKeepsTheSameCellsAtAboutTheChosenDensity)
{
    // For each percent, 10000 cells are tested. kept / 100 is then the kept share in percent; for
    // example, 3000 kept at 30 % gives 30.0, which must fall within 2 points.
    for (const int percent : {10, 30, 50, 90}) {
        int kept = 0;
        int sameWithOtherSeed = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) {
                const bool keeps = ScatterKeeps(7, {x, y}, percent);
                // Asking twice with the same seed and cell must give the same answer.
                ASSERT_EQ(keeps, ScatterKeeps(7, {x, y}, percent));
                kept += keeps;
                sameWithOtherSeed += keeps == ScatterKeeps(8, {x, y}, percent);
            }
        }
        EXPECT_NEAR(kept / 100.0, percent, 2.0) << percent << " %";
        // Only requires at least one of the 10000 cells to differ between seeds 7 and 8.
        EXPECT_LT(sameWithOtherSeed, 10000) << "another seed, another pattern";
    }
    // The full percent keeps the checked cell.
    EXPECT_TRUE(ScatterKeeps(7, {3, 4}, FullScatterPercent));
}

class ScatterStroke : public ::testing::Test {
protected:
    // A stroke of forest with a round 9 brush along `path`, seeds drawn from `seed`.
    static MapGrid Stroke(std::uint32_t seed, const std::vector<QPoint>& path, int percent = 40)
    {
        EditorState state = OpenMap(40, 20);
        testing::ScriptedPlatform platform;
        state.tools.selectedTerrain = PaletteEntry::Forest;
        ChooseBrushShape(state.tools, BrushShape::Round);
        SetBrushSize(state.tools, 9);
        state.tools.scatterPercent = percent;
        // The stroke's seeds come from here, so two calls with the same seed and path must paint
        // identical grids.
        state.tools.strokeSeeds = seed;
        // The press is on the first cell, then every path cell, the first included, is visited by
        // a move.
        ToolPress(state, platform, MouseButton::Left, ShiftKey::Shift, CellCentre(state, path.front()));
        for (const QPoint& cell : path)
            ToolMove(state, platform, MouseButton::Left, ShiftKey::Shift, CellCentre(state, cell));
        ToolRelease(state, platform, CellCentre(state, path.back()));
        return state.document.grid();
    }
    // Counts forested cells; the map starts with no forest, so this measures what the stroke
    // painted.
    static int Forests(const MapGrid& grid)
    {
        return int(std::count_if(grid.cells().begin(), grid.cells().end(),
                                 [](const Tile& t) { return t.kind == ForestedLand; }));
    }
};

TEST_F(ScatterStroke, TheSeedDecidesTheCellsAndPassingAgainAddsNone)
{
    const std::vector<QPoint> once = {{8, 10}, {30, 10}};
    const MapGrid scattered = Stroke(3, once);
    const int full = Forests(Stroke(3, once, FullScatterPercent));
    // The scattered forest is compared with an unscattered stroke along the same path; 40 % must
    // land between 0.32 and 0.48 of it.
    EXPECT_NEAR(double(Forests(scattered)) / full, 0.4, 0.08);
    EXPECT_EQ(Stroke(3, once), scattered) << "the same seed, the same cells";
    EXPECT_NE(Stroke(4, once), scattered);
    // A drag back and forth over the same cells keeps the stroke's density.
    EXPECT_EQ(Stroke(3, {{8, 10}, {30, 10}, {8, 10}, {30, 10}, {20, 10}}), scattered);
}

TEST(ScatterTools, StrokeLineAndRectangleScatterAndUndoAndRedoAreExact)
{
    for (const MapTool tool : {MapTool::Brush, MapTool::Line, MapTool::Rectangle}) {
        SCOPED_TRACE(ToolName(tool).toStdString());
        EditorState state = OpenMap(40, 20);
        testing::ScriptedPlatform platform;
        ChooseTool(state.tools, tool);
        SetBrushSize(state.tools, 5);
        state.tools.selectedTerrain = PaletteEntry::Hills;
        state.tools.scatterPercent = 50;
        const auto drag = [&](QPoint from, QPoint to) {
            ToolPress(state, platform, MouseButton::Left, ShiftKey::Shift, CellCentre(state, from));
            ToolMove(state, platform, MouseButton::Left, ShiftKey::Shift, CellCentre(state, to));
            ToolRelease(state, platform, CellCentre(state, to));
        };
        // The map starts all plains, so ChangedCells against PlainsTile measures what each drag
        // painted.
        drag({3, 3}, {30, 15});
        const MapGrid painted = state.document.grid();
        const std::size_t changed = ChangedCells(state, PlainsTile).size();
        // The second drag must change more cells than the first, so it does not keep the same
        // cells as the first drag.
        drag({3, 3}, {30, 15});  // a second use scatters anew and fills in more
        EXPECT_GT(ChangedCells(state, PlainsTile).size(), changed);

        // Each drag is one undo step: the first undo returns to the single-drag grid and the
        // second to plain land. Redo then restores the first drag exactly.
        state.document.undo();
        EXPECT_EQ(state.document.grid(), painted);
        state.document.undo();
        EXPECT_TRUE(ChangedCells(state, PlainsTile).empty());
        state.document.redo();
        EXPECT_EQ(state.document.grid(), painted);
    }
}

}  // namespace
}  // namespace arvenna

#include "editing/MapMouse.h"

#include "editing/Brush.h"
#include "editing/EditorInput.h"
#include "support/EditorFixture.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

namespace arvenna {
namespace {

using testing::ChangedCells;
using testing::OpenMap;
using testing::PlainsTile;
using testing::RedrawnCells;
using testing::SquareInMap;
using Cells = std::set<std::pair<int, int>>;

constexpr double Full = FullTileSize;

// The centre of cell (x, y) at the current cell size.
QPointF CellCentre(const EditorState& state, int x, int y)
{
    return QPointF((x + 0.5) * state.tileSize, (y + 0.5) * state.tileSize);
}

class MapStroke : public ::testing::Test {
protected:
    void paint(int x, int y) { MapMouseMove(state, platform, LeftButtonBit, ShiftBit, CellCentre(state, x, y)); }
    void erase(int x, int y) { MapMouseMove(state, platform, RightButtonBit, ShiftBit, CellCentre(state, x, y)); }

    EditorState state = OpenMap(12, 10);
    testing::ScriptedPlatform platform;
};

TEST_F(MapStroke, FiveByFiveAtTheCornerChangesAndRedrawsOnlyCellsInTheMap)
{
    ChooseBrushSize(state, 2);
    state.selectedTerrain = OceanEntry;
    paint(0, 0);
    EXPECT_EQ(ChangedCells(state, PlainsTile), SquareInMap(state, 0, 0, 2));  // 3 x 3
    EXPECT_EQ(RedrawnCells(state), SquareInMap(state, 0, 0, 3));              // 4 x 4
    EXPECT_EQ(state.controls.redraws.cells.size(), 16u) << "each cell of the set is drawn once";
}

TEST_F(MapStroke, SquareBrushesCoverTheirSizeAndRedrawOneCellMore)
{
    for (int size = 0; size < BrushSizeCount; ++size) {
        state = OpenMap(12, 10);
        state.selectedTerrain = ForestEntry;
        ChooseBrushSize(state, size);
        paint(6, 5);
        EXPECT_EQ(ChangedCells(state, PlainsTile), SquareInMap(state, 6, 5, size)) << "size " << size;
        EXPECT_EQ(RedrawnCells(state), SquareInMap(state, 6, 5, size + 1)) << "size " << size;
    }
}

TEST_F(MapStroke, CrossIgnoresTheSizeUntilASizeIsChosenAgain)
{
    const Cells cross = {{6, 4}, {5, 5}, {6, 5}, {7, 5}, {6, 6}};
    const Cells crossRedraw = {{6, 3}, {5, 4}, {6, 4}, {7, 4}, {4, 5}, {5, 5}, {6, 5},
                               {7, 5}, {8, 5}, {5, 6}, {6, 6}, {7, 6}, {6, 7}};
    for (int size : {0, 2}) {
        state = OpenMap(12, 10);
        state.selectedTerrain = ForestEntry;
        ChooseBrushSize(state, size);
        ChooseCrossBrush(state);
        paint(6, 5);
        EXPECT_EQ(ChangedCells(state, PlainsTile), cross) << "size " << size;
        EXPECT_EQ(RedrawnCells(state), crossRedraw) << "size " << size;
    }
    ChooseBrushSize(state, 1);
    EXPECT_EQ(state.brushShape, SquareBrush);
    EXPECT_EQ(state.brushSize, 1);
}

TEST_F(MapStroke, OnlyShiftWithOneButtonActs)
{
    struct Press {
        int buttons;
        int shift;
        BrushAction action;
    };
    const Press presses[] = {
        {LeftButtonBit, ShiftBit, BrushAction::Paint},
        {RightButtonBit, ShiftBit, BrushAction::Erase},
        {LeftButtonBit, 0, BrushAction::None},
        {RightButtonBit, 0, BrushAction::None},
        {0, ShiftBit, BrushAction::None},
        {LeftButtonBit, ShiftBit | CtrlBit, BrushAction::None},
        {LeftButtonBit, ShiftBit | AltBit, BrushAction::None},
        {LeftButtonBit | RightButtonBit, ShiftBit, BrushAction::None},
        {MiddleButtonBit, ShiftBit, BrushAction::None},
    };
    const Tile forested{.terrain = 2, .kind = ForestedLand};
    for (const Press& p : presses) {
        const Tile before = p.action == BrushAction::Erase ? forested : PlainsTile;
        const Tile after = p.action == BrushAction::None    ? before
                           : p.action == BrushAction::Paint ? forested
                                                            : PlainsTile;
        state = OpenMap(4, 4, before);
        state.selectedTerrain = ForestEntry;
        state.controls.selected = {.visible = true, .tag = QString(), .rect = QRectF(0, 0, 32, 32)};
        MapMouseMove(state, platform, p.buttons, p.shift, CellCentre(state, 1, 1));

        const bool acted = p.action != BrushAction::None;
        EXPECT_EQ(state.grid.at(1, 1), after) << p.buttons << "/" << p.shift;
        EXPECT_EQ(state.dirty, acted) << p.buttons << "/" << p.shift;
        EXPECT_EQ(state.controls.redraws.empty(), !acted) << p.buttons << "/" << p.shift;
        EXPECT_EQ(state.controls.selected.visible, !acted) << p.buttons << "/" << p.shift;
    }
}

TEST_F(MapStroke, ReadOnlyMapRefusesButEraseStillMarksItChanged)
{
    for (const bool eraseAction : {false, true}) {
        state = OpenMap(4, 4);
        state.readOnly = true;
        state.selectedTerrain = OceanEntry;
        state.controls.selected = {.visible = true, .tag = QString(), .rect = QRectF(0, 0, 32, 32)};
        platform.messages.clear();
        eraseAction ? erase(1, 1) : paint(1, 1);

        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text, "The current file is readonly");
        EXPECT_EQ(platform.messages[0].title, "File is ReadOnly");
        EXPECT_EQ(platform.messages[0].icon, MessageIcon::None);
        EXPECT_EQ(state.dirty, eraseAction);
        EXPECT_TRUE(ChangedCells(state, PlainsTile).empty());
        EXPECT_TRUE(state.controls.redraws.empty());
        EXPECT_TRUE(state.controls.selected.visible) << "a refusal does not freeze the frame";
        EXPECT_EQ(state.cursorX, 0);
    }
}

TEST_F(MapStroke, PressFreezesTheFrameAndPutsTheCursorOnTheNearestCell)
{
    struct Position {
        QPointF at;
        QPoint cell;
    };
    const Position positions[] = {
        {{3 * Full + 31.9, 2 * Full}, {3, 2}},
        {{-5, -40}, {0, 0}},
        {{12 * Full, 4 * Full}, {11, 4}},
        {{1e12, -1e12}, {11, 0}},
        {{5, 10 * Full + 1}, {0, 9}},
    };
    state.selectedTerrain = ArcticEntry;
    for (const Position& p : positions) {
        state.controls.selected = {.visible = true, .tag = QString(), .rect = QRectF(0, 0, 32, 32)};
        MapMousePress(state, platform, LeftButtonBit, ShiftBit, p.at);
        EXPECT_EQ(QPoint(state.cursorX, state.cursorY), p.cell) << p.at.x() << "," << p.at.y();
        EXPECT_FALSE(state.controls.selected.visible);
        EXPECT_EQ(state.controls.selected.tag, "FREEZE");
        EXPECT_EQ(state.grid.at(p.cell.x(), p.cell.y()).kind, SpecialTerrain);
    }
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(MapStroke, AtAThirdOfFullSizeThePixelPicksTheCellDrawnThere)
{
    // Cell 2 starts at pixel round(21.33) = 21, although 21 / 10.67 is below 2.
    state.tileSize = Full / 3;
    state.selectedTerrain = ArcticEntry;
    for (const auto& [pixel, cell] : {std::pair{20.9, 1}, {21.0, 2}, {42.9, 3}, {43.0, 4}}) {
        MapMousePress(state, platform, LeftButtonBit, ShiftBit, QPointF(pixel, pixel));
        EXPECT_EQ(QPoint(state.cursorX, state.cursorY), QPoint(cell, cell)) << pixel;
    }
}

TEST_F(MapStroke, PaintingDoesNotRefreshTheLabelsButTheReleaseDoes)
{
    state.tileSize = Full / 2;
    state.selectedTerrain = MountainsEntry;
    paint(4, 3);
    paint(5, 3);
    EXPECT_EQ(state.controls.labelRefreshes, 0);

    MapMouseRelease(state, QPointF(-3, 1000));
    EXPECT_EQ(QPoint(state.cursorX, state.cursorY), QPoint(0, 9));
    EXPECT_TRUE(state.controls.selected.visible);
    EXPECT_EQ(state.controls.selected.tag, "");
    EXPECT_EQ(state.controls.selected.rect, QRectF(0, 9 * 16, 16, 16));
    EXPECT_EQ(state.controls.labelRefreshes, 1);
    EXPECT_EQ(state.controls.labelCaptions[0], "( 0, 9)");
    EXPECT_EQ(state.controls.labelCaptions[3], "T2");
}

TEST_F(MapStroke, ReleaseWithoutShiftOnlyMovesTheFrame)
{
    MapMousePress(state, platform, LeftButtonBit, 0, CellCentre(state, 7, 2));
    MapMouseRelease(state, CellCentre(state, 7, 2));
    EXPECT_TRUE(ChangedCells(state, PlainsTile).empty());
    EXPECT_FALSE(state.dirty);
    EXPECT_EQ(state.controls.selected.rect, QRectF(7 * Full, 2 * Full, Full, Full));
    EXPECT_EQ(state.controls.labelCaptions[0], "( 7, 2)");
}

TEST_F(MapStroke, WaterOverAVillageRemovesItWithEitherBrush)
{
    for (const int shape : {SquareBrush, CrossBrush}) {
        state = OpenMap(12, 10);
        // Three villages; the brush covers the second and, in the square, the third.
        const Village placed[] = {{1, 0, 0}, {2, 6, 5}, {3, 7, 6}};
        for (const Village& v : placed) {
            state.grid.at(v.x, v.y).tribe = v.tribe;
            state.grid.at(v.x, v.y).villageIndex = AppendVillage(state.villages, v);
        }
        if (shape == CrossBrush)
            ChooseCrossBrush(state);
        else
            ChooseBrushSize(state, 1);
        state.selectedTerrain = OceanEntry;
        paint(6, 5);

        EXPECT_EQ(state.grid.at(6, 5).tribe, 0);
        if (shape == CrossBrush) {
            EXPECT_EQ(state.villages, (VillageList{{1, 0, 0}, {3, 7, 6}}));
            EXPECT_EQ(state.grid.at(7, 6).villageIndex, 1) << "the later village moved down";
        } else {
            EXPECT_EQ(state.villages, (VillageList{{1, 0, 0}}));
            EXPECT_EQ(state.grid.at(7, 6).tribe, 0);
        }
        EXPECT_EQ(state.grid.at(0, 0).villageIndex, 0);
    }
}

TEST_F(MapStroke, LandOverAVillageKeepsIt)
{
    state.grid.at(3, 3).tribe = 4;
    state.grid.at(3, 3).villageIndex = AppendVillage(state.villages, {4, 3, 3});
    state.selectedTerrain = 6;
    paint(3, 3);
    EXPECT_EQ(state.grid.at(3, 3).tribe, 4);
    EXPECT_EQ(state.villages.size(), 1u);
}

}  // namespace
}  // namespace arvenna

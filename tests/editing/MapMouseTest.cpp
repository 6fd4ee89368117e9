#include "editing/MapMouse.h"

#include "editing/Brush.h"
#include "editing/CellLine.h"
#include "editing/EditorInput.h"
#include "support/EditorFixture.h"
#include "support/ScriptedPlatform.h"

#include <QUndoStack>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace arvenna {
namespace {

using testing::ChangedCells;
using testing::OpenMap;
using testing::PlainsTile;
using testing::RedrawnCells;
using testing::SquareInMap;
using testing::WithNeighbours;
using Cells = std::set<std::pair<int, int>>;

constexpr double Full = FullTileSize;

// The centre of cell (x, y) at the current cell size.
QPointF CellCentre(const EditorState& state, int x, int y)
{
    return QPointF((x + 0.5) * state.view.tileSize, (y + 0.5) * state.view.tileSize);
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
    state.tools.selectedTerrain = OceanEntry;
    paint(0, 0);
    EXPECT_EQ(ChangedCells(state, PlainsTile), SquareInMap(state, 0, 0, 2));             // 3 x 3
    EXPECT_EQ(RedrawnCells(state), WithNeighbours(state, SquareInMap(state, 0, 0, 2)));  // 4 x 4 but a corner
    EXPECT_EQ(state.view.redraws.cells.size(), 15u) << "each cell of the set is drawn once";
}

TEST_F(MapStroke, SquareBrushesCoverTheirSizeAndRedrawTheNeighboursToo)
{
    for (int size = 0; size < BrushSizeCount; ++size) {
        state = OpenMap(12, 10);
        state.tools.selectedTerrain = ForestEntry;
        ChooseBrushSize(state, size);
        paint(6, 5);
        EXPECT_EQ(ChangedCells(state, PlainsTile), SquareInMap(state, 6, 5, size)) << "size " << size;
        EXPECT_EQ(RedrawnCells(state), WithNeighbours(state, SquareInMap(state, 6, 5, size))) << "size " << size;
    }
}

TEST_F(MapStroke, CrossIgnoresTheSizeUntilASizeIsChosenAgain)
{
    const Cells cross = {{6, 4}, {5, 5}, {6, 5}, {7, 5}, {6, 6}};
    const Cells crossRedraw = {{6, 3}, {5, 4}, {6, 4}, {7, 4}, {4, 5}, {5, 5}, {6, 5},
                               {7, 5}, {8, 5}, {5, 6}, {6, 6}, {7, 6}, {6, 7}};
    for (int size : {0, 2}) {
        state = OpenMap(12, 10);
        state.tools.selectedTerrain = ForestEntry;
        ChooseBrushSize(state, size);
        ChooseCrossBrush(state);
        paint(6, 5);
        EXPECT_EQ(ChangedCells(state, PlainsTile), cross) << "size " << size;
        EXPECT_EQ(RedrawnCells(state), crossRedraw) << "size " << size;
    }
    ChooseBrushSize(state, 1);
    EXPECT_EQ(state.tools.brushShape, SquareBrush);
    EXPECT_EQ(state.tools.brushSize, 1);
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
        state.tools.selectedTerrain = ForestEntry;
        state.view.selected = {.visible = true, .tag = QString(), .rect = QRectF(0, 0, 32, 32)};
        MapMouseMove(state, platform, p.buttons, p.shift, CellCentre(state, 1, 1));

        const bool acted = p.action != BrushAction::None;
        EXPECT_EQ(state.document.grid().at(1, 1), after) << p.buttons << "/" << p.shift;
        EXPECT_EQ(state.document.dirty(), acted) << p.buttons << "/" << p.shift;
        EXPECT_EQ(state.view.redraws.empty(), !acted) << p.buttons << "/" << p.shift;
        EXPECT_EQ(state.view.selected.visible, !acted) << p.buttons << "/" << p.shift;
    }
}

TEST_F(MapStroke, ReadOnlyMapRefusesButEraseStillMarksItChanged)
{
    for (const bool eraseAction : {false, true}) {
        state = OpenMap(4, 4);
        testing::SetUpFile(state, QStringLiteral("map.mp"), true, false);
        state.tools.selectedTerrain = OceanEntry;
        state.view.selected = {.visible = true, .tag = QString(), .rect = QRectF(0, 0, 32, 32)};
        platform.messages.clear();
        eraseAction ? erase(1, 1) : paint(1, 1);

        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text, "The current file is readonly");
        EXPECT_EQ(platform.messages[0].title, "File is ReadOnly");
        EXPECT_EQ(platform.messages[0].icon, MessageIcon::None);
        EXPECT_EQ(state.document.dirty(), eraseAction);
        EXPECT_TRUE(ChangedCells(state, PlainsTile).empty());
        EXPECT_TRUE(state.view.redraws.empty());
        EXPECT_TRUE(state.view.selected.visible) << "a refusal does not freeze the frame";
        EXPECT_EQ(state.view.cursorX, 0);
    }
}

TEST_F(MapStroke, PressFreezesTheFrameAndPutsTheCursorOnTheNearestCell)
{
    struct Position {
        QPointF at;
        QPoint cell;
    };
    const Position positions[] = {
        {{3 * Full + 31.9, 2 * Full}, {3, 2}}, {{-5, -40}, {0, 0}},
        {{12 * Full, 4 * Full}, {11, 4}},      {{1e12, -1e12}, {11, 0}},
        {{5, 10 * Full + 1}, {0, 9}},
    };
    state.tools.selectedTerrain = ArcticEntry;
    for (const Position& p : positions) {
        state.view.selected = {.visible = true, .tag = QString(), .rect = QRectF(0, 0, 32, 32)};
        MapMousePress(state, platform, LeftButtonBit, ShiftBit, p.at);
        EXPECT_EQ(QPoint(state.view.cursorX, state.view.cursorY), p.cell) << p.at.x() << "," << p.at.y();
        EXPECT_FALSE(state.view.selected.visible);
        EXPECT_EQ(state.view.selected.tag, "FREEZE");
        EXPECT_EQ(state.document.grid().at(p.cell.x(), p.cell.y()).kind, SpecialTerrain);
    }
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(MapStroke, AtAThirdOfFullSizeThePixelPicksTheCellDrawnThere)
{
    // Cell 2 starts at pixel round(21.33) = 21, although 21 / 10.67 is below 2.
    state.view.tileSize = Full / 3;
    state.tools.selectedTerrain = ArcticEntry;
    for (const auto& [pixel, cell] : {std::pair{20.9, 1}, {21.0, 2}, {42.9, 3}, {43.0, 4}}) {
        MapMousePress(state, platform, LeftButtonBit, ShiftBit, QPointF(pixel, pixel));
        EXPECT_EQ(QPoint(state.view.cursorX, state.view.cursorY), QPoint(cell, cell)) << pixel;
    }
}

TEST_F(MapStroke, PaintingDoesNotRefreshTheLabelsButTheReleaseDoes)
{
    state.view.tileSize = Full / 2;
    state.tools.selectedTerrain = MountainsEntry;
    paint(4, 3);
    paint(5, 3);
    EXPECT_EQ(state.controls.labelRefreshes, 0);

    MapMouseRelease(state, platform, QPointF(-3, 1000));
    EXPECT_EQ(QPoint(state.view.cursorX, state.view.cursorY), QPoint(0, 9));
    EXPECT_TRUE(state.view.selected.visible);
    EXPECT_EQ(state.view.selected.tag, "");
    EXPECT_EQ(state.view.selected.rect, QRectF(0, 9 * 16, 16, 16));
    EXPECT_EQ(state.controls.labelRefreshes, 1);
    EXPECT_EQ(state.controls.labelCaptions[0], "( 0, 9)");
    EXPECT_EQ(state.controls.labelCaptions[3], "T2");
}

TEST_F(MapStroke, ReleaseWithoutShiftOnlyMovesTheFrame)
{
    MapMousePress(state, platform, LeftButtonBit, 0, CellCentre(state, 7, 2));
    MapMouseRelease(state, platform, CellCentre(state, 7, 2));
    EXPECT_TRUE(ChangedCells(state, PlainsTile).empty());
    EXPECT_FALSE(state.document.dirty());
    EXPECT_EQ(state.view.selected.rect, QRectF(7 * Full, 2 * Full, Full, Full));
    EXPECT_EQ(state.controls.labelCaptions[0], "( 7, 2)");
}

TEST_F(MapStroke, WaterOverAVillageRemovesItWithEitherBrush)
{
    for (const int shape : {SquareBrush, CrossBrush}) {
        state = OpenMap(12, 10);
        // Three villages; the brush covers the second and, in the square, the third.
        testing::SetUpMap(state, [](MapGrid&, VillageList& villages) { villages = {{1, 0, 0}, {2, 6, 5}, {3, 7, 6}}; });
        if (shape == CrossBrush)
            ChooseCrossBrush(state);
        else
            ChooseBrushSize(state, 1);
        state.tools.selectedTerrain = OceanEntry;
        paint(6, 5);

        EXPECT_EQ(state.document.grid().at(6, 5).tribe, 0);
        if (shape == CrossBrush) {
            EXPECT_EQ(state.document.villages(), (VillageList{{1, 0, 0}, {3, 7, 6}}));
            EXPECT_EQ(state.document.villageIndexAt(7, 6), 1) << "the later village moved down";
        } else {
            EXPECT_EQ(state.document.villages(), (VillageList{{1, 0, 0}}));
            EXPECT_EQ(state.document.grid().at(7, 6).tribe, 0);
        }
        EXPECT_EQ(state.document.villageIndexAt(0, 0), 0);
    }
}

TEST_F(MapStroke, LandOverAVillageKeepsIt)
{
    testing::SetUpMap(state, [](MapGrid&, VillageList& villages) { villages = {{4, 3, 3}}; });
    state.tools.selectedTerrain = 6;
    paint(3, 3);
    EXPECT_EQ(state.document.grid().at(3, 3).tribe, 4);
    EXPECT_EQ(state.document.villages().size(), 1u);
}

TEST(CellLine, StepsToANeighbourEachTimeAndEndsOnTheTarget)
{
    EXPECT_EQ(CellLine({2, 2}, {6, 4}), (std::vector<QPoint>{{2, 2}, {3, 3}, {4, 3}, {5, 4}, {6, 4}}));
    for (const QPoint to : {QPoint(9, 4), QPoint(4, 9), QPoint(-3, 2), QPoint(2, -7), QPoint(-5, -5), QPoint(2, 2)}) {
        const std::vector<QPoint> line = CellLine({2, 2}, to);
        const QPoint span = to - QPoint(2, 2);
        ASSERT_EQ(line.size(), std::size_t(std::max(std::abs(span.x()), std::abs(span.y())) + 1));
        EXPECT_EQ(line.front(), QPoint(2, 2));
        EXPECT_EQ(line.back(), to);
        for (std::size_t i = 1; i < line.size(); ++i) {
            const QPoint step = line[i] - line[i - 1];
            EXPECT_LE(std::max(std::abs(step.x()), std::abs(step.y())), 1);
        }
    }
}

// A drag whose move events skip cells paints every cell of the line between
// them with the brush, and draws them again with their neighbours.
TEST_F(MapStroke, AFastMovePaintsTheWholeLineBetweenTwoEvents)
{
    struct Brush {
        int shape;
        int size;
    };
    const QPoint from(2, 2);
    for (const QPoint to : {QPoint(9, 4), QPoint(4, 8), QPoint(9, 2), QPoint(2, 8), QPoint(0, 0)}) {
        for (const Brush brush : {Brush{SquareBrush, 0}, Brush{SquareBrush, 1}, Brush{CrossBrush, 0}}) {
            state = OpenMap(12, 10);
            brush.shape == CrossBrush ? ChooseCrossBrush(state) : ChooseBrushSize(state, brush.size);
            state.tools.selectedTerrain = ForestEntry;
            MapMousePress(state, platform, LeftButtonBit, ShiftBit, CellCentre(state, from.x(), from.y()));
            state.view.redraws.clear();
            paint(to.x(), to.y());

            Cells expected;
            for (const QPoint centre : CellLine(from, to)) {
                for (const QPoint offset : BrushCoverage(brush.shape, brush.size)) {
                    if (state.document.grid().contains(centre.x() + offset.x(), centre.y() + offset.y()))
                        expected.emplace(centre.x() + offset.x(), centre.y() + offset.y());
                }
            }
            const Cells changed = ChangedCells(state, PlainsTile);
            EXPECT_EQ(changed, expected) << to.x() << "," << to.y() << " brush " << brush.shape << brush.size;
            // The press drew its own cells already; the move draws the rest.
            Cells pressed;
            for (const QPoint offset : BrushCoverage(brush.shape, brush.size)) {
                if (state.document.grid().contains(from.x() + offset.x(), from.y() + offset.y()))
                    pressed.emplace(from.x() + offset.x(), from.y() + offset.y());
            }
            Cells moved;
            std::set_difference(changed.begin(), changed.end(), pressed.begin(), pressed.end(),
                                std::inserter(moved, moved.end()));
            EXPECT_EQ(RedrawnCells(state), WithNeighbours(state, moved)) << to.x() << "," << to.y();
            EXPECT_EQ(QPoint(state.view.cursorX, state.view.cursorY), to);
            MapMouseRelease(state, platform, CellCentre(state, to.x(), to.y()));
            EXPECT_EQ(state.document.undoStack().count(), 1);
        }
    }
}

TEST_F(MapStroke, AMoveThatDoesNotPaintBreaksTheLine)
{
    state.tools.selectedTerrain = ForestEntry;
    MapMousePress(state, platform, LeftButtonBit, ShiftBit, CellCentre(state, 1, 1));
    MapMouseMove(state, platform, LeftButtonBit, 0, CellCentre(state, 5, 1));  // Shift let go
    paint(9, 1);
    EXPECT_EQ(ChangedCells(state, PlainsTile), (Cells{{1, 1}, {9, 1}}));
}

}  // namespace
}  // namespace arvenna

/*
 * Tests how mouse gestures on the map change cells, redraw them and move the cursor frame. The
 * MapStroke fixture keeps an EditorState, a ScriptedPlatform that records the messages shown, and
 * an Announcements recorder of what the state reports: redrawn cells, cell announcements and
 * cursor moves. paint and erase send a Shift-held move to a cell's centre. reopen swaps in a new
 * map and a new recorder, so every count starts again for that map. The tests cover brush coverage
 * against the map's edges, which button and key combinations act, refusal on a read-only file, the
 * pointer-to-cell mapping with clamping, the frozen frame from press to release, villages under
 * water and the line of cells between two move events.
 */
#include "editing/MapMouse.h"

#include "editing/Brush.h"
#include "editing/CellLine.h"
#include "editing/EditorInput.h"
#include "editing/StatusLabels.h"
#include "support/EditorFixture.h"
#include "support/ScriptedPlatform.h"

#include <QUndoStack>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>

namespace arvenna {
namespace {

using testing::ChangedCells;
using testing::OpenMap;
using testing::PlainsTile;
using testing::SquareInMap;
using testing::WithNeighbours;
using Cells = std::set<std::pair<int, int>>;

// The tests that never set state.view.tileSize expect rects in multiples of Full, so Full is also
// the starting cell size.
constexpr double Full = FullTileSize;

// The centre of cell (x, y) at the current cell size.
QPointF CellCentre(const EditorState& state, int x, int y)
{
    // Aiming at the middle keeps the pixel well away from the rounded cell edges. At a size of 16
    // (Full / 2 in the release test), cell (4, 3) gives (72, 56).
    return QPointF((x + 0.5) * state.view.tileSize, (y + 0.5) * state.view.tileSize);
}

// Each TEST_F gets a fresh fixture, but tests that loop over cases call reopen so that every case
// starts from an unpainted map and an empty record.
class MapStroke : public ::testing::Test {
protected:
    void paint(int x, int y)
    {
        // Left with Shift alone is the one combination that paints (see
        // OnlyShiftWithOneButtonActs). A move at the cell is enough to paint it; no press comes
        // first.
        MapMouseMove(state, platform, MouseButton::Left, ShiftKey::Shift, CellCentre(state, x, y));
    }
    void erase(int x, int y)
    {
        // Right with Shift alone erases, using the selected entry to choose what to remove.
        MapMouseMove(state, platform, MouseButton::Right, ShiftKey::Shift, CellCentre(state, x, y));
    }
    // A fresh map, and a fresh record of what it announces.
    void reopen(int width, int height, Tile fill = PlainsTile)
    {
        state = OpenMap(width, height, fill);
        // The recorder is rebuilt on the new state, so counts and redrawn sets describe this map
        // only.
        listen();
    }
    // A unique_ptr, so that listen can replace the recorder whenever the map is replaced.
    void listen() { announced = std::make_unique<testing::Announcements>(state); }
    const Cells& RedrawnCells() const { return announced->redrawn; }
    // The cursor frame shown and blinking on cell (0, 0).
    void showFrame() { state.view.cursor.endStroke({0, 0}, state.view.tileSize); }

    // Declared before announced, because members are initialised in declaration order and the
    // recorder is built from state.
    EditorState state = OpenMap(12, 10);
    std::unique_ptr<testing::Announcements> announced = std::make_unique<testing::Announcements>(state);
    testing::ScriptedPlatform platform;
};

// Size index 2 is a 5 x 5 brush. Centred on (0, 0) it covers -2..2 on each axis, which clips to
// 0..2: 9 cells. The redraw adds the orthogonal neighbours, column 3 for y 0..2 and row 3 for x
// 0..2, so 9 + 3 + 3 = 15 cells. (3, 3) is left out because it only touches diagonally.
TEST_F(MapStroke, FiveByFiveAtTheCornerChangesAndRedrawsOnlyCellsInTheMap)
{
    ChooseBrushSize(state.tools, 2);
    state.tools.selectedTerrain = PaletteEntry::Ocean;
    paint(0, 0);
    EXPECT_EQ(ChangedCells(state, PlainsTile), SquareInMap(state, 0, 0, 2));        // 3 x 3
    EXPECT_EQ(RedrawnCells(), WithNeighbours(state, SquareInMap(state, 0, 0, 2)));  // 4 x 4 but a corner
    // One announcement for all cells of the brush, rather than one per cell.
    EXPECT_EQ(announced->cellAnnouncements, 1) << "the whole brush at once";
    EXPECT_EQ(announced->redrawnListed, 15u) << "each cell of the set is drawn once";
}

// Every size index is tried at the middle of the map, where even the largest brush is checked
// against the same clipping as SquareInMap.
TEST_F(MapStroke, SquareBrushesCoverTheirSizeAndRedrawTheNeighboursToo)
{
    for (int size = 0; size < BrushSizeCount; ++size) {
        reopen(12, 10);
        state.tools.selectedTerrain = PaletteEntry::Forest;
        ChooseBrushSize(state.tools, size);
        paint(6, 5);
        EXPECT_EQ(ChangedCells(state, PlainsTile), SquareInMap(state, 6, 5, size)) << "size " << size;
        EXPECT_EQ(RedrawnCells(), WithNeighbours(state, SquareInMap(state, 6, 5, size))) << "size " << size;
    }
}

TEST_F(MapStroke, CrossIgnoresTheSizeUntilASizeIsChosenAgain)
{
    // The cross is the centre and its four orthogonal neighbours. The redraw set adds their
    // orthogonal neighbours: 5 + 8 = 13 cells.
    const Cells cross = {{6, 4}, {5, 5}, {6, 5}, {7, 5}, {6, 6}};
    const Cells crossRedraw = {{6, 3}, {5, 4}, {6, 4}, {7, 4}, {4, 5}, {5, 5}, {6, 5},
                               {7, 5}, {8, 5}, {5, 6}, {6, 6}, {7, 6}, {6, 7}};
    // Sizes 0 and 2 give the same cross, which shows the cross ignores the size that was chosen
    // before it.
    for (int size : {0, 2}) {
        reopen(12, 10);
        state.tools.selectedTerrain = PaletteEntry::Forest;
        ChooseBrushSize(state.tools, size);
        ChooseCrossBrush(state.tools);
        paint(6, 5);
        EXPECT_EQ(ChangedCells(state, PlainsTile), cross) << "size " << size;
        EXPECT_EQ(RedrawnCells(), crossRedraw) << "size " << size;
    }
    // Choosing any size leaves the cross. Index 1 gives a square with brushSize 3, so brushSize
    // holds the side length, not the index.
    ChooseBrushSize(state.tools, 1);
    EXPECT_EQ(state.tools.brushShape, BrushShape::Square);
    EXPECT_EQ(state.tools.brushSize, 3);
}

TEST_F(MapStroke, OnlyShiftWithOneButtonActs)
{
    // Each row pairs a button set and a modifier set with the action expected. Only Shift alone
    // with exactly one of Left or Right acts.
    struct Press {
        MouseButtons buttons;
        ShiftKeys shift;
        BrushAction action;
    };
    const Press presses[] = {
        {MouseButton::Left, ShiftKey::Shift, BrushAction::Paint},
        {MouseButton::Right, ShiftKey::Shift, BrushAction::Erase},
        {MouseButton::Left, {}, BrushAction::None},
        {MouseButton::Right, {}, BrushAction::None},
        {{}, ShiftKey::Shift, BrushAction::None},
        {MouseButton::Left, ShiftKey::Shift | ShiftKey::Ctrl, BrushAction::None},
        {MouseButton::Left, ShiftKey::Shift | ShiftKey::Alt, BrushAction::None},
        {MouseButton::Left | MouseButton::Right, ShiftKey::Shift, BrushAction::None},
        {MouseButton::Middle, ShiftKey::Shift, BrushAction::None},
    };
    // The result of painting Forest on plains, and the start for the erase row, so that erasing it
    // back gives PlainsTile.
    const Tile forested{.terrain = 2, .kind = ForestedLand};
    for (const Press& p : presses) {
        // The erase row starts from a forest so that the erase has something to remove. Every
        // other row starts from plains.
        const Tile before = p.action == BrushAction::Erase ? forested : PlainsTile;
        const Tile after = p.action == BrushAction::None    ? before
                           : p.action == BrushAction::Paint ? forested
                                                            : PlainsTile;
        reopen(4, 4, before);
        state.tools.selectedTerrain = PaletteEntry::Forest;
        showFrame();
        MapMouseMove(state, platform, p.buttons, p.shift, CellCentre(state, 1, 1));

        const bool acted = p.action != BrushAction::None;
        // Packs the button and modifier flags into one number, so a failure shows which row it
        // came from.
        const int what = p.buttons.toInt() * 10 + p.shift.toInt();
        EXPECT_EQ(state.document.grid().at(1, 1), after) << what;
        EXPECT_EQ(state.document.dirty(), acted) << what;
        EXPECT_EQ(announced->empty(), !acted) << what;
        // Acting freezes, and so hides, the frame that showFrame made visible.
        EXPECT_EQ(state.view.cursor.frame().visible, !acted) << what;
    }
}

// On a read-only file, paint and erase both show the same message and change no cell. Only erase
// sets the dirty flag.
TEST_F(MapStroke, ReadOnlyMapRefusesButEraseStillMarksItChanged)
{
    for (const bool eraseAction : {false, true}) {
        reopen(4, 4);
        testing::SetUpFile(state, QStringLiteral("map.mp"), true, false);
        state.tools.selectedTerrain = PaletteEntry::Ocean;
        showFrame();
        // Cleared after reopen and SetUpFile, so the checks below see only what the stroke itself
        // caused.
        announced->clear();
        platform.messages.clear();
        eraseAction ? erase(1, 1) : paint(1, 1);

        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text, "The current file is readonly");
        EXPECT_EQ(platform.messages[0].title, "File is ReadOnly");
        EXPECT_EQ(platform.messages[0].icon, MessageIcon::None);
        EXPECT_EQ(state.document.dirty(), eraseAction);
        EXPECT_TRUE(ChangedCells(state, PlainsTile).empty());
        EXPECT_TRUE(announced->redrawn.empty());
        EXPECT_TRUE(state.view.cursor.frame().visible) << "a refusal does not freeze the frame";
        // The cursor stays where showFrame put it, since the refused stroke never moves it.
        EXPECT_EQ(state.view.cursor.cell(), QPoint(0, 0));
    }
}

TEST_F(MapStroke, PressFreezesTheFrameAndPutsTheCursorOnTheNearestCell)
{
    struct Position {
        QPointF at;
        QPoint cell;
    };
    // Points off the map clamp to the nearest cell. 3 * Full + 31.9 is still cell 3, because 31.9
    // is less than one cell of Full. 12 * Full clamps to the last column, 11, and 10 * Full + 1 to
    // the last row, 9.
    const Position positions[] = {
        {{3 * Full + 31.9, 2 * Full}, {3, 2}}, {{-5, -40}, {0, 0}},
        {{12 * Full, 4 * Full}, {11, 4}},      {{1e12, -1e12}, {11, 0}},
        {{5, 10 * Full + 1}, {0, 9}},
    };
    state.tools.selectedTerrain = PaletteEntry::Arctic;
    for (const Position& p : positions) {
        showFrame();
        MapMousePress(state, platform, MouseButton::Left, ShiftKey::Shift, p.at);
        EXPECT_EQ(state.view.cursor.cell(), p.cell) << p.at.x() << "," << p.at.y();
        EXPECT_FALSE(state.view.cursor.frame().visible);
        EXPECT_EQ(state.view.cursor.frame().tag, "FREEZE");
        // Arctic painted on plains gives a SpecialTerrain cell, which proves the press painted the
        // clamped cell.
        EXPECT_EQ(state.document.grid().at(p.cell.x(), p.cell.y()).kind, SpecialTerrain);
    }
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(MapStroke, AtAThirdOfFullSizeThePixelPicksTheCellDrawnThere)
{
    // Cell 2 starts at pixel round(21.33) = 21, although 21 / 10.67 is below 2.
    state.view.tileSize = Full / 3;
    state.tools.selectedTerrain = PaletteEntry::Arctic;
    // Cell 4 starts at round(4 * 10.67) = round(42.67) = 43, so 42.9 still picks cell 3 and 43.0
    // picks cell 4.
    for (const auto& [pixel, cell] : {std::pair{20.9, 1}, {21.0, 2}, {42.9, 3}, {43.0, 4}}) {
        MapMousePress(state, platform, MouseButton::Left, ShiftKey::Shift, QPointF(pixel, pixel));
        EXPECT_EQ(state.view.cursor.cell(), QPoint(cell, cell)) << pixel;
    }
}

// The cursor's `moved` is what refreshes the labels: not while a drag
// paints, once on the release.
TEST_F(MapStroke, PaintingDoesNotRefreshTheLabelsButTheReleaseDoes)
{
    // At Full / 2 the cells are 16 pixels, which matches the rect expected on release.
    state.view.tileSize = Full / 2;
    state.tools.selectedTerrain = PaletteEntry::Mountains;
    MapMousePress(state, platform, MouseButton::Left, ShiftKey::Shift, CellCentre(state, 4, 3));
    paint(5, 3);
    EXPECT_EQ(announced->cursorMoves, 0);
    EXPECT_EQ(state.view.cursor.cell(), QPoint(5, 3));

    // (-3, 1000) clamps to column 0 and to the last row, 9, of the 12 x 10 map, because 1000 / 16
    // is far beyond it.
    MapMouseRelease(state, platform, QPointF(-3, 1000));
    EXPECT_EQ(state.view.cursor.cell(), QPoint(0, 9));
    EXPECT_TRUE(state.view.cursor.frame().visible);
    EXPECT_EQ(state.view.cursor.frame().tag, "");
    EXPECT_EQ(state.view.cursor.frame().rect, QRectF(0, 9 * 16, 16, 16));
    EXPECT_EQ(announced->cursorMoves, 1);
    // DescribeTile fills the captions from the cursor's cell. Caption 0 holds the coordinates and
    // caption 3 the terrain code of the unpainted cell (0, 9).
    DescribeTile(state);
    EXPECT_EQ(state.controls.labelCaptions[0], "( 0, 9)");
    EXPECT_EQ(state.controls.labelCaptions[3], "T2");
}

// Without Shift nothing paints, but the release still moves the frame to the cell and announces
// one cursor move.
TEST_F(MapStroke, ReleaseWithoutShiftOnlyMovesTheFrame)
{
    MapMousePress(state, platform, MouseButton::Left, {}, CellCentre(state, 7, 2));
    MapMouseRelease(state, platform, CellCentre(state, 7, 2));
    EXPECT_TRUE(ChangedCells(state, PlainsTile).empty());
    EXPECT_FALSE(state.document.dirty());
    EXPECT_EQ(state.view.cursor.frame().rect, QRectF(7 * Full, 2 * Full, Full, Full));
    EXPECT_EQ(state.view.cursor.cell(), QPoint(7, 2));
    EXPECT_EQ(announced->cursorMoves, 1);
}

TEST_F(MapStroke, WaterOverAVillageRemovesItWithEitherBrush)
{
    for (const BrushShape shape : {BrushShape::Square, BrushShape::Cross}) {
        // The villages are listed as tribe, x, y, as LandOverAVillageKeepsIt shows: village {4, 3,
        // 3} puts tribe 4 on cell (3, 3).
        reopen(12, 10);
        // Three villages; the brush covers the second and, in the square, the third.
        testing::SetUpMap(state, [](MapGrid&, VillageList& villages) { villages = {{1, 0, 0}, {2, 6, 5}, {3, 7, 6}}; });
        // The square with index 1 is 3 x 3 around (6, 5), so it reaches the diagonal cell (7, 6).
        // The cross does not reach it.
        if (shape == BrushShape::Cross)
            ChooseCrossBrush(state.tools);
        else
            ChooseBrushSize(state.tools, 1);
        state.tools.selectedTerrain = PaletteEntry::Ocean;
        paint(6, 5);

        EXPECT_EQ(state.document.grid().at(6, 5).tribe, 0);
        if (shape == BrushShape::Cross) {
            EXPECT_EQ(state.document.villages(), (VillageList{{1, 0, 0}, {3, 7, 6}}));
            // Removing the second entry shifts the third from index 2 to index 1, and the
            // cell-to-village link follows that shift.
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
    // A land entry keeps the cell's tribe, so the village and its list entry survive.
    state.tools.selectedTerrain = EntryAt(6);
    paint(3, 3);
    EXPECT_EQ(state.document.grid().at(3, 3).tribe, 4);
    EXPECT_EQ(state.document.villages().size(), 1u);
}

// A line from one cell to another has max(|dx|, |dy|) + 1 cells and moves at most one cell on each
// axis per step. From (2, 2) to (6, 4) that is max(4, 2) + 1 = 5 cells. A line to its own start is
// that single cell.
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
        BrushShape shape;
        int size;
    };
    // Targets beyond the brush in every direction, and (0, 0), where the brush is clipped by the
    // map's corner.
    const QPoint from(2, 2);
    for (const QPoint to : {QPoint(9, 4), QPoint(4, 8), QPoint(9, 2), QPoint(2, 8), QPoint(0, 0)}) {
        for (const Brush brush : {Brush{BrushShape::Square, 1}, Brush{BrushShape::Square, 3},
                                  Brush{BrushShape::Cross, 1}, Brush{BrushShape::Round, 6}}) {
            reopen(12, 10);
            // Shape and size are set directly, bypassing ChooseBrushSize's index, so sizes like 6
            // with a Round brush can be tried.
            state.tools.brushShape = brush.shape;
            state.tools.brushSize = brush.size;
            state.tools.selectedTerrain = PaletteEntry::Forest;
            MapMousePress(state, platform, MouseButton::Left, ShiftKey::Shift, CellCentre(state, from.x(), from.y()));
            // Cleared after the press, so the redraws checked are those of the move alone.
            announced->clear();
            paint(to.x(), to.y());

            // The expected cells are the brush's coverage at every cell of CellLine(from, to),
            // clipped to the map.
            Cells expected;
            for (const QPoint centre : CellLine(from, to)) {
                for (const QPoint offset : BrushCoverage(brush.shape, brush.size)) {
                    if (state.document.grid().contains(centre.x() + offset.x(), centre.y() + offset.y()))
                        expected.emplace(centre.x() + offset.x(), centre.y() + offset.y());
                }
            }
            const Cells changed = ChangedCells(state, PlainsTile);
            EXPECT_EQ(changed, expected) << to.x() << "," << to.y() << " brush " << int(brush.shape) << brush.size;
            // The press drew its own cells already; the move draws the rest.
            Cells pressed;
            for (const QPoint offset : BrushCoverage(brush.shape, brush.size)) {
                if (state.document.grid().contains(from.x() + offset.x(), from.y() + offset.y()))
                    pressed.emplace(from.x() + offset.x(), from.y() + offset.y());
            }
            // The move redraws only the cells the press had not painted, together with their
            // orthogonal neighbours.
            Cells moved;
            std::set_difference(changed.begin(), changed.end(), pressed.begin(), pressed.end(),
                                std::inserter(moved, moved.end()));
            EXPECT_EQ(RedrawnCells(), WithNeighbours(state, moved)) << to.x() << "," << to.y();
            EXPECT_EQ(state.view.cursor.cell(), to);
            MapMouseRelease(state, platform, CellCentre(state, to.x(), to.y()));
            // Press, move and release are one undo step, however many cells the line spans.
            EXPECT_EQ(state.document.undoStack().count(), 1);
        }
    }
}

// The move without Shift paints nothing and also ends the line, so the next paint covers only (9,
// 1) and not the cells between 1 and 9.
TEST_F(MapStroke, AMoveThatDoesNotPaintBreaksTheLine)
{
    state.tools.selectedTerrain = PaletteEntry::Forest;
    MapMousePress(state, platform, MouseButton::Left, ShiftKey::Shift, CellCentre(state, 1, 1));
    MapMouseMove(state, platform, MouseButton::Left, {}, CellCentre(state, 5, 1));  // Shift let go
    paint(9, 1);
    EXPECT_EQ(ChangedCells(state, PlainsTile), (Cells{{1, 1}, {9, 1}}));
}

}  // namespace
}  // namespace arvenna

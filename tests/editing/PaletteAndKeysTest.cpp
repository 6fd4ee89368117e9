/*
 * Tests palette presses and cursor keys. PressPalette maps a pixel to one of 16 entries laid out
 * in two columns and rows 36 pixels apart, then moves the terrain mark onto the entry and leaves
 * village mode first if it was on. PaletteEntryAt names the entry under a point only inside its
 * hit area, and PaletteEntryArea gives that area. PressMapKey moves the cursor one cell per key
 * within the map's size, shows the frame again and announces only real moves, which DescribeTile's
 * captions then follow.
 */
#include "editing/CursorKeys.h"
#include "editing/EditorInput.h"
#include "editing/PaletteSelection.h"
#include "editing/Villages.h"

#include "editing/StatusLabels.h"
#include "support/EditorFixture.h"

#include <gtest/gtest.h>

namespace arvenna {
namespace {

using testing::OpenMap;

TEST(PalettePress, ChoosesTheNearestEntryAndMovesTheMarkOntoIt)
{
    struct Press {
        QPointF at;
        int entry;
    };
    // Points outside every hit area still choose an entry, as the table lists, rather than being
    // ignored.
    const Press presses[] = {
        {{20, 20}, 0},    {{37.9, 20}, 0},                    // still in the first column's hit area
        {{38, 20}, 1},    {{1, 40}, 2},                       // left of the first column
        {{84, 40}, 3},                                        // right of the second column, on the wide surface
        {{200, 40}, 3},   {{20, 1}, 0},                       // above the first row, either column
        {{60, 1}, 0},     {{-50, -50}, 0},  {{20, 289}, 14},  // last row
        {{60, 289}, 15},  {{20, 290}, 15},                    // below the last row, either column
        {{60, 5000}, 15}, {{60, 1e12}, 15},
    };
    for (const Press& p : presses) {
        EditorState state = OpenMap(4, 4);
        PressPalette(state.controls, state.tools, p.at);
        EXPECT_EQ(EntryIndex(state.tools.selectedTerrain), p.entry) << p.at.x() << "," << p.at.y();
        // The mark sits at 36 times the entry's column and row: entry 3 is at (36, 36) and entry
        // 14 at (0, 252).
        EXPECT_EQ(state.controls.terrainMark, QPoint(36 * (p.entry % 2), 36 * (p.entry / 2)))
            << p.at.x() << "," << p.at.y();
        DescribeTile(state);
        // Caption 2 shows the chosen entry's index.
        EXPECT_EQ(state.controls.labelCaptions[2], QStringLiteral("T%1").arg(p.entry));
    }
}

TEST(PalettePress, TheEntryNamedUnderThePointerIsTheOneAPressThereChooses)
{
    // The hit areas start 2 pixels into each cell: x 36..37 still belongs to the first column.
    EXPECT_EQ(PaletteEntryAt(QPointF(37.5, 20)), PaletteEntry::Tundra);
    EXPECT_EQ(PaletteEntryAt(QPointF(38, 20)), PaletteEntry::Desert);
    EXPECT_EQ(PaletteEntryAt(QPointF(20, 289.5)), PaletteEntry::Hills);
    // Points beside the hit areas name no entry, even though a press there still chooses one.
    for (const QPointF beside : {QPointF(1, 40), QPointF(74, 40), QPointF(20, 1), QPointF(20, 290)})
        EXPECT_EQ(PaletteEntryAt(beside), std::nullopt) << beside.x() << "," << beside.y();

    EditorState state = OpenMap(4, 4);
    // Each pixel of an 80 x 300 area that names an entry must, when pressed, choose that same
    // entry, and must lie inside that entry's area.
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 80; ++x) {
            const std::optional<PaletteEntry> named = PaletteEntryAt(QPointF(x, y));
            if (!named)
                continue;
            PressPalette(state.controls, state.tools, QPointF(x, y));
            ASSERT_EQ(state.tools.selectedTerrain, *named) << x << "," << y;
            ASSERT_TRUE(PaletteEntryArea(*named).contains(x, y)) << x << "," << y;
        }
    }
}

TEST(PalettePress, InVillageModeLeavesItFirstThenChoosesThePressedEntry)
{
    EditorState state = OpenMap(4, 4);
    // Entry 1 is chosen first, so the later check proves the press changes the entry and does not
    // merely restore the one held before village mode.
    PressPalette(state.controls, state.tools, QPointF(60, 20));  // entry 1 before village mode
    state.controls.villageButtonChecked = true;
    VillageModeToggled(state.controls, state.tools);

    // y 200 is in row 200 / 36 = 5, and row 5 of the first column is entry 10, with its mark at
    // (0, 180).
    PressPalette(state.controls, state.tools, QPointF(20, 200));  // row 5, first column: sea lane
    EXPECT_EQ(state.tools.selectedTerrain, PaletteEntry::SeaLane);
    EXPECT_FALSE(state.controls.villageButtonChecked);
    EXPECT_FALSE(state.controls.tribeChooserVisible);
    EXPECT_TRUE(state.controls.terrainMarkVisible);
    EXPECT_EQ(state.controls.terrainMark, QPoint(0, 180));
    DescribeTile(state);
    EXPECT_EQ(state.controls.labelCaptions[2], "T10");
}

// announced is declared after state, because it is built from it.
class CursorKeys : public ::testing::Test {
protected:
    // Puts the cursor on (x, y) with a frozen frame, as a stroke leaves it.
    void startAt(int x, int y)
    {
        // The frame is left frozen as after a stroke, and the record is cleared so that only the
        // key press counts.
        state.view.cursor.followStroke({x, y});
        announced.clear();
    }

    EditorState state = OpenMap(5, 4);
    testing::Announcements announced{state};
};

TEST_F(CursorKeys, EachAxisMovesOnItsOwnWithinTheMap)
{
    struct Move {
        QPoint from;
        int key;
        QPoint to;
    };
    // Home, PageUp, End and PageDown move diagonally: up-left, up-right, down-left and down-right.
    // The 5 x 4 map has x 0..4 and y 0..3. An axis at its edge stays put while the other still
    // moves. Key 65 moves nothing.
    const Move moves[] = {
        {{2, 2}, KeyLeft, {1, 2}},   {{2, 2}, KeyRight, {3, 2}},    {{2, 2}, KeyUp, {2, 1}},
        {{2, 2}, KeyDown, {2, 3}},   {{2, 2}, KeyHome, {1, 1}},     {{2, 2}, KeyPageUp, {3, 1}},
        {{2, 2}, KeyEnd, {1, 3}},    {{2, 2}, KeyPageDown, {3, 3}}, {{0, 2}, KeyHome, {0, 1}},  // left edge: only up
        {{4, 0}, KeyPageUp, {4, 0}},                                 // top-right corner: blocked on both axes
        {{4, 1}, KeyPageUp, {4, 0}}, {{4, 3}, KeyPageDown, {4, 3}},  // bottom-right corner
        {{0, 3}, KeyEnd, {0, 3}},    {{0, 0}, KeyLeft, {0, 0}},     {{2, 2}, 65, {2, 2}},  // not a cursor key
    };
    for (const Move& m : moves) {
        startAt(m.from.x(), m.from.y());
        const bool moved = m.to != m.from;
        // PressMapKey reports whether the cursor moved. Only a move shows the frame, clears the
        // FREEZE tag and announces once.
        EXPECT_EQ(PressMapKey(state.view, state.document.size(), m.key), moved);
        EXPECT_EQ(state.view.cursor.cell(), m.to) << "key " << m.key << " from " << m.from.x() << "," << m.from.y();
        EXPECT_EQ(state.view.cursor.frame().visible, moved);
        EXPECT_EQ(state.view.cursor.frame().tag, moved ? "" : "FREEZE");
        EXPECT_EQ(announced.cursorMoves, moved ? 1 : 0) << "the labels follow a move only";
    }
}

TEST_F(CursorKeys, MoveShowsTheFrameOnTheCellKeepingItsSize)
{
    // At 8-pixel cells the frame's origin follows the cell, (1, 2) gives (8, 16), while its size
    // stays as the frame had it.
    state.view.tileSize = FullTileSize / 4;
    startAt(1, 1);
    PressMapKey(state.view, state.document.size(), KeyDown);
    EXPECT_EQ(state.view.cursor.frame().rect, QRectF(8, 16, 33, 33));
    DescribeTile(state);
    EXPECT_EQ(state.controls.labelCaptions[0], "( 1, 2)");
}

TEST_F(CursorKeys, ACursorLeftBeyondASmallerMapStepsFromItsNearestCell)
{
    // (40, 30) lies outside the 5 x 4 map. The key first takes the nearest cell, (4, 3), then
    // steps left to (3, 3).
    startAt(40, 30);
    PressMapKey(state.view, state.document.size(), KeyLeft);
    EXPECT_EQ(state.view.cursor.cell(), QPoint(3, 3));
    DescribeTile(state);
    EXPECT_EQ(state.controls.labelCaptions[3], "T2");
}

}  // namespace
}  // namespace arvenna

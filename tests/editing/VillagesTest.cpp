/*
 * Drives village mode through the editor's own entry points: the fixture checks the village
 * button, then each place or remove call becomes a shift-click on a cell of a fresh 12 by 10 map.
 * The tests then read the document's village list, the tribe stored in grid cells, the
 * cell-to-entry index, the undo stack and the dirty flag. They also read the redraws gathered by
 * the announcements and the messages shown by the scripted platform. A tribe chosen by option
 * index comes out one higher, so option 4 places tribe 5.
 */
#include "editing/Villages.h"

#include "editing/EditorInput.h"
#include "editing/MapMouse.h"
#include "editing/StatusLabels.h"
#include "support/EditorFixture.h"
#include "support/ScriptedPlatform.h"

#include <QUndoStack>

#include <gtest/gtest.h>

namespace arvenna {
namespace {

using testing::OpenMap;
using Cells = std::set<std::pair<int, int>>;

class VillageMode : public ::testing::Test {
protected:
    // Setting the button before toggling makes every test start in village mode, with the tribe
    // chooser open.
    VillageMode()
    {
        state.controls.villageButtonChecked = true;
        VillageModeToggled(state.controls, state.tools);
    }
    // The cells whose redraw was announced since the last clear, as a set, so each cell counts
    // once however often it was redrawn.
    const Cells& RedrawnCells() const { return announced.redrawn; }

    // Shift with the left (place) or right (remove) button on cell (x, y).
    void place(int x, int y) { press(MouseButton::Left, x, y); }
    void remove(int x, int y) { press(MouseButton::Right, x, y); }
    void press(MouseButtons button, int x, int y)
    {
        // Cells are 32 pixels square here, and the 3-pixel offset lands inside cell (x, y), so
        // cell (3, 2) is clicked at (99, 67).
        MapMousePress(state, platform, button, ShiftKey::Shift, QPointF(x * 32 + 3, y * 32 + 3));
    }

    EditorState state = OpenMap(12, 10);
    // Declared after state because it is built from it, and members are initialised in declaration
    // order.
    testing::Announcements announced{state};
    testing::ScriptedPlatform platform;
};

TEST_F(VillageMode, ButtonShowsTheChooserAndHidesTheMarkUntilCleared)
{
    EXPECT_EQ(state.tools.selectedTerrain, PaletteEntry::Village);
    EXPECT_TRUE(state.controls.tribeChooserVisible);
    EXPECT_FALSE(state.controls.terrainMarkVisible);
    DescribeTile(state);
    // DescribeTile fills label 2 from the selected palette entry, so its caption follows the mode
    // in and out.
    EXPECT_EQ(state.controls.labelCaptions[2], "T16");

    // Leaving gives back the entry under the mark, here hills (column 0, row 7).
    state.controls.terrainMark = QPoint(0, 7 * 36);
    // Palette rows are 36 pixels apart, so the mark's y of 252 picks row 7, the entry restored
    // when the mode is left.
    state.controls.villageButtonChecked = false;
    VillageModeToggled(state.controls, state.tools);
    EXPECT_EQ(state.tools.selectedTerrain, PaletteEntry::Hills);
    EXPECT_FALSE(state.controls.tribeChooserVisible);
    EXPECT_TRUE(state.controls.terrainMarkVisible);
    DescribeTile(state);
    EXPECT_EQ(state.controls.labelCaptions[2], "T14");
}

TEST_F(VillageMode, PlacesNewVillagesAndChangesTheTribeInPlace)
{
    // No tribe has been chosen yet, so this first village takes tribe 1.
    place(1, 1);
    ChooseTribe(state.tools, 4);
    place(3, 2);
    EXPECT_EQ(state.document.villages(), (VillageList{{1, 1, 1}, {5, 3, 2}}));
    EXPECT_EQ(state.document.grid().at(3, 2).tribe, 5);
    EXPECT_EQ(state.document.villageIndexAt(3, 2), 1);

    ChooseTribe(state.tools, 7);
    // Placing on a village that is already there rewrites its tribe in the grid and in the list,
    // and keeps its index instead of adding a second entry.
    place(1, 1);
    EXPECT_EQ(state.document.villages(), (VillageList{{8, 1, 1}, {5, 3, 2}}));
    EXPECT_EQ(state.document.grid().at(1, 1).tribe, 8);
    EXPECT_EQ(state.document.villageIndexAt(1, 1), 0);
    EXPECT_EQ(RedrawnCells(), testing::WithNeighbours(state, {{1, 1}, {3, 2}}))
        << "the village cells and their neighbours";
    EXPECT_TRUE(state.document.dirty());
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(VillageMode, RefusesArcticOceanAndSeaLane)
{
    for (const int water : {Arctic, Ocean, SeaLane}) {
        // Each pass rebuilds the map, so only cell (2, 2) holds the water terrain under test.
        testing::SetUpMap(state, [water](MapGrid& grid, VillageList&) {
            grid.at(2, 2) = {.terrain = static_cast<std::uint8_t>(water), .kind = SpecialTerrain};
        });
        // Marking the document saved clears the dirty flag, so the check below shows that the
        // refused placement set it again.
        state.document.markSaved(state.document.filePath());
        platform.messages.clear();
        place(2, 2);
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text, "Villages can't be placed on this terrain");
        EXPECT_EQ(platform.messages[0].title, "Restriction");
        EXPECT_EQ(platform.messages[0].icon, MessageIcon::Information);
        EXPECT_TRUE(state.document.villages().empty());
        EXPECT_EQ(state.document.grid().at(2, 2).tribe, 0);
        EXPECT_EQ(state.document.undoStack().count(), 0) << "a refused village changes nothing";
        EXPECT_TRUE(state.document.dirty()) << "yet the attempt counts as a change";
    }
}

TEST_F(VillageMode, LimitRefusesANewVillageAndAChangeOfTribe)
{
    // 84 cells at i % 12 and i / 12 fill rows 0 to 6 of the 12-wide map exactly.
    for (int i = 0; i < MaxPlacedVillages; ++i)
        place(i % 12, i / 12);  // rows 0 to 6
    ASSERT_EQ(state.document.villages().size(), 84u);
    // Clearing here lets the last check show that neither refusal redrew anything.
    announced.clear();

    ChooseTribe(state.tools, 2);
    place(0, 8);  // a free cell
    // Once 84 stand, retribing an existing village is refused with the same message as adding one.
    place(0, 0);  // a village of tribe 1
    ASSERT_EQ(platform.messages.size(), 2u);
    for (const auto& m : platform.messages) {
        EXPECT_EQ(m.text, "You can not place more then 84 on the same map.");
        EXPECT_EQ(m.title, "Limit");
        EXPECT_EQ(m.icon, MessageIcon::Information);
    }
    EXPECT_EQ(state.document.villages().size(), 84u);
    EXPECT_EQ(state.document.grid().at(0, 0).tribe, 1);
    EXPECT_EQ(state.document.villages()[0].tribe, 1);
    EXPECT_TRUE(announced.empty());
}

TEST_F(VillageMode, RemovingTheFirstOfThreeKeepsTheOthersInStep)
{
    place(1, 1);
    ChooseTribe(state.tools, 1);
    place(2, 1);
    ChooseTribe(state.tools, 2);
    place(3, 1);
    announced.clear();

    // Removing entry 0 shifts the later entries down, so the index of (2, 1) drops from 1 to 0 and
    // that of (3, 1) from 2 to 1.
    remove(1, 1);
    EXPECT_EQ(state.document.villages(), (VillageList{{2, 2, 1}, {3, 3, 1}}));
    EXPECT_EQ(state.document.grid().at(1, 1).tribe, 0);
    EXPECT_EQ(state.document.villageIndexAt(1, 1), NoVillageEntry);
    EXPECT_EQ(state.document.villageIndexAt(2, 1), 0);
    EXPECT_EQ(state.document.villageIndexAt(3, 1), 1);
    EXPECT_EQ(RedrawnCells(), testing::WithNeighbours(state, {{1, 1}}));

    // Removal where there is none changes and redraws nothing.
    announced.clear();
    remove(1, 1);
    EXPECT_EQ(state.document.villages().size(), 2u);
    EXPECT_TRUE(announced.empty());

    remove(3, 1);
    remove(2, 1);
    EXPECT_TRUE(state.document.villages().empty());
}

TEST_F(VillageMode, ClosingTheChooserKeepsTheTribe)
{
    ChooseTribe(state.tools, 5);
    // Closing only hides the chooser, and leaves village mode and the current tribe as they were.
    TribeChooserClosed(state.controls);
    EXPECT_FALSE(state.controls.tribeChooserVisible);
    EXPECT_EQ(state.tools.selectedTerrain, PaletteEntry::Village);
    place(4, 4);
    EXPECT_EQ(state.document.villages(), (VillageList{{6, 4, 4}}));

    // Option 8 would be tribe 9, and the chooser ignores it, so tribe 6 from option 5 stays.
    ChooseTribe(state.tools, 8);  // no such option
    EXPECT_EQ(state.tools.currentTribe, 6);
}

}  // namespace
}  // namespace arvenna

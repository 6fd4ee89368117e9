// Memory that runs out during an edit is a message, and the map stays as it
// was: every allocation of each gesture is made to fail in turn, and a real
// address-space limit meets a fill of a large map.
#include "editing/Brush.h"
#include "editing/CellEdits.h"
#include "editing/EditorInput.h"
#include "editing/FloodFill.h"
#include "editing/ReplaceLook.h"
#include "editing/Tools.h"
#include "support/AddressSpaceLimit.h"
#include "support/AllocationFailure.h"
#include "support/EditorFixture.h"
#include "support/ScriptedPlatform.h"

#include <QUndoStack>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace arvenna {
namespace {

using testing::CellCentre;
using testing::PlainsTile;

// Everything of the document that a taken-back edit must leave as it was.
struct DocumentState {
    // A full copy of the cells, compared cell by cell through Tile's equality.
    MapGrid grid;
    VillageList villages;
    // villageIndexAt of each cell in row-major order, so a stale link left by a failed edit counts
    // as a difference.
    std::vector<std::int32_t> links;  // of every cell
    // The undo stack's count. A failed edit must not leave a step behind.
    int steps = 0;
    bool dirty = false;

    // Reads every part through the document's accessors, so it can be built before an edit, after
    // it, and after a failed attempt.
    explicit DocumentState(const MapDocument& document)
        : grid(document.grid()), villages(document.villages()), steps(document.undoStack().count()),
          dirty(document.dirty())
    {
        for (int y = 0; y < grid.height(); ++y) {
            for (int x = 0; x < grid.width(); ++x)
                links.push_back(document.villageIndexAt(x, y));
        }
    }
    // The defaulted comparison checks all five members in turn.
    friend bool operator==(const DocumentState&, const DocumentState&) = default;
};

// A 12 x 10 plains map with a lake, villages on land (two entries on one
// cell) and one on the lake, as a village file may place it.
EditorState MapWithVillages()
{
    EditorState state = testing::OpenMap(12, 10);
    testing::SetUpMap(state, [](MapGrid& grid, VillageList& villages) {
        // The lake covers x 7..11 and y 6..9, 20 ocean cells in the map's lower right.
        for (int y = 6; y < 10; ++y) {
            for (int x = 7; x < 12; ++x)
                grid.at(x, y) = OceanTile;
        }
        // Entries are tribe, x, y. Tribes 2 and 4 share cell (2, 2), and tribe 5 sits at (9, 8) on
        // the lake.
        villages = {{2, 2, 2}, {3, 5, 3}, {4, 2, 2}, {5, 9, 8}, {1, 1, 7}};
    });
    return state;
}

// name labels the trace of failures, and run applies the whole gesture to a fresh state.
struct Gesture {
    const char* name;
    std::function<void(EditorState&, Platform&)> run;
};

// Always Shift-held, so the tool acts on the press.
void Press(EditorState& state, Platform& platform, QPoint cell, MouseButtons button = MouseButton::Left)
{
    ToolPress(state, platform, button, ShiftKey::Shift, CellCentre(state, cell));
}

std::vector<Gesture> Gestures()
{
    // Returns a step that selects the entry and then the tool, so each gesture sets up its tools
    // the same way before pressing.
    const auto tool = [](MapTool chosen, PaletteEntry entry) {
        return [=](EditorState& state) {
            state.tools.selectedTerrain = entry;
            ChooseTool(state.tools, chosen);
        };
    };
    // Every gesture must change the document, because the test asserts that it does before
    // injecting failures.
    return {
        {"fill of land with ocean, over villages",
         [=](EditorState& state, Platform& platform) {
             tool(MapTool::Fill, PaletteEntry::Ocean)(state);
             Press(state, platform, {0, 0});
         }},
        {"fill of the lake with ocean, which only takes its village",
         [=](EditorState& state, Platform& platform) {
             tool(MapTool::Fill, PaletteEntry::Ocean)(state);
             Press(state, platform, {8, 8});
         }},
        {"line of ocean with the 3x3 brush",
         [=](EditorState& state, Platform& platform) {
             tool(MapTool::Line, PaletteEntry::Ocean)(state);
             ChooseBrushSize(state.tools, 1);
             Press(state, platform, {1, 1});
             ToolMove(state, platform, MouseButton::Left, ShiftKey::Shift, CellCentre(state, {6, 4}));
             ToolRelease(state, platform, CellCentre(state, {6, 4}));
         }},
        {"rectangle of hills",
         [=](EditorState& state, Platform& platform) {
             tool(MapTool::Rectangle, PaletteEntry::Hills)(state);
             Press(state, platform, {0, 0});
             ToolRelease(state, platform, CellCentre(state, {10, 9}));
         }},
        {"brush stroke of ocean across villages",
         [=](EditorState& state, Platform& platform) {
             tool(MapTool::Brush, PaletteEntry::Ocean)(state);
             Press(state, platform, {1, 2});
             for (const QPoint cell : {QPoint(3, 2), QPoint(5, 3), QPoint(9, 8)})
                 ToolMove(state, platform, MouseButton::Left, ShiftKey::Shift, CellCentre(state, cell));
             ToolRelease(state, platform, CellCentre(state, {9, 8}));
         }},
        {"replace of plains by ocean, over villages",
         [=](EditorState& state, Platform& platform) {
             EditRefusals refusals;
             // The replace has no tool press, so it runs through GuardedEdit directly. The test
             // expects the same "Not enough memory" message from it as from the tool gestures.
             GuardedEdit(state.document, platform, [&] {
                 ReplaceLookInArea(state.document, {{PaletteEntry::Plains, 0}, {PaletteEntry::Ocean, 0}}, {}, refusals);
             });
         }},
        {"scattered stroke of forest with the round 5 brush, mirrored both ways",
         [=](EditorState& state, Platform& platform) {
             tool(MapTool::Brush, PaletteEntry::Forest)(state);
             ChooseBrushShape(state.tools, BrushShape::Round);
             SetBrushSize(state.tools, 5);
             state.tools.scatterPercent = 50;
             state.tools.symmetry = Symmetry::MirrorBoth;
             state.tools.strokeSeeds = 5;
             Press(state, platform, {1, 2});
             ToolMove(state, platform, MouseButton::Left, ShiftKey::Shift, CellCentre(state, {4, 3}));
             ToolRelease(state, platform, CellCentre(state, {4, 3}));
         }},
        {"fill of forest over the plains' ground, whatever is on it",
         [=](EditorState& state, Platform& platform) {
             tool(MapTool::Fill, PaletteEntry::Forest)(state);
             state.tools.fillGroundOnly = true;
             Press(state, platform, {0, 0});
         }},
        {"villages placed on both sides of the middle",
         [=](EditorState& state, Platform& platform) {
             state.tools.selectedTerrain = PaletteEntry::Village;
             state.tools.symmetry = Symmetry::MirrorLeftRight;
             state.tools.copiesTakeNextTribe = true;
             Press(state, platform, {3, 4});
             ToolRelease(state, platform, CellCentre(state, {3, 4}));
         }},
        {"village placed",
         [=](EditorState& state, Platform& platform) {
             state.tools.selectedTerrain = PaletteEntry::Village;
             state.tools.currentTribe = 6;
             Press(state, platform, {4, 4});
             ToolRelease(state, platform, CellCentre(state, {4, 4}));
         }},
    };
}

// A reference run gives the end state `done`. Then the gesture is run again on fresh maps with
// allocation 0, 1, 2 and so on made to fail, until one run makes no allocation fail. Each failed
// run must either reach `done` with no message, or show one "Not enough memory" message and leave
// the map as `before`, after which a second run must reach `done`.
TEST(OutOfMemory, EveryAllocationOfAnEditThatFailsLeavesTheMapAsItWas)
{
    for (const Gesture& gesture : Gestures()) {
        SCOPED_TRACE(gesture.name);
        EditorState reference = MapWithVillages();
        const DocumentState before(reference.document);
        testing::ScriptedPlatform ignored;
        gesture.run(reference, ignored);
        const DocumentState done(reference.document);
        // If the gesture changed nothing, a taken-back edit could not be told apart from one that
        // finished.
        ASSERT_FALSE(done == before);

        int failures = 0;
        // The loop ends at the first index beyond the allocations the gesture makes, when no
        // failure happens at all.
        for (long allocation = 0;; ++allocation) {
            EditorState state = MapWithVillages();
            testing::ScriptedPlatform platform;
            testing::FailAllocation(allocation);
            gesture.run(state, platform);
            // Failing stops before the checks, so their own allocations are not made to fail.
            testing::StopFailingAllocations();
            if (!testing::AllocationHasFailed())
                break;
            SCOPED_TRACE(::testing::Message() << "allocation " << allocation << " failed");
            ++failures;
            // Failing after the edit was complete is allowed, as long as nothing was lost and no
            // message was shown.
            if (DocumentState(state.document) == done) {
                EXPECT_TRUE(platform.messages.empty());  // it failed where nothing was lost
                continue;
            }
            ASSERT_EQ(platform.messageTitles(), QStringList{"Not enough memory"});
            // The map must be exactly as it was, with no step, flag or village link left over.
            ASSERT_TRUE(DocumentState(state.document) == before);
            // The document is whole: the same edit now gives the same map.
            gesture.run(state, platform);
            ASSERT_TRUE(DocumentState(state.document) == done);
        }
        // More than three failing points per gesture shows that the injection reached inside the
        // edit.
        EXPECT_GT(failures, 3);
    }
}

// A 9000 x 9000 map under a 2 GB limit, scaled down to 4000 x 4000 cells
// and the same room a cell: the grid takes 64 MB, a whole-map fill's record
// of every cell more than the room left, and a fill that changes nothing
// (which once listed and reserved the whole map) nothing.
TEST(OutOfMemory, AFillTooLargeForTheAddressSpaceIsTakenBackNotAnAbort)
{
    if (testing::AddressSanitizerBuild())
        GTEST_SKIP() << "the address sanitizer reserves more address space than any such limit";
    constexpr int Side = 4000;
    constexpr long long Megabyte = 1LL << 20;
    // The lambda returns 0 when every check holds, or the number of the first check that failed,
    // and the test expects 0.
    const int status = testing::WithAddressSpaceLimit(320 * Megabyte, [] {
        EditorState state = testing::OpenMap(Side, Side, OceanTile);
        // Set beforehand so that check 4 can see the failed fill keep the flag set rather than
        // clear it.
        state.document.markUnsaved();
        testing::ScriptedPlatform platform;
        state.tools.chosenTool = MapTool::Fill;
        state.tools.selectedTerrain = PaletteEntry::Ocean;
        // Ocean over ocean changes nothing: no message and no undo step, even on the whole map.
        Press(state, platform, {Side / 2, Side / 2});
        if (!platform.messages.empty() || state.document.undoStack().count() != 0)
            return 1;
        state.tools.selectedTerrain = PaletteEntry::Plains;
        // Plains over the whole map changes every one of the 16,000,000 cells and must be refused
        // with the message.
        Press(state, platform, {Side / 2, Side / 2});
        if (platform.messageTitles() != QStringList{"Not enough memory"})
            return 2;
        const auto& cells = state.document.grid().cells();
        // No cell may be left half-filled.
        if (std::find_if(cells.begin(), cells.end(), [](const Tile& t) { return !(t == OceanTile); }) != cells.end())
            return 3;
        if (state.document.undoStack().count() != 0 || !state.document.dirty())
            return 4;
        // A fill of what the memory holds still works.
        state.document.beginEdit(EditKind::Paint);
        for (int x = 0; x < Side; ++x)
            state.document.setCellLook(x, 100, PlainsTile);
        state.document.endEdit();
        Press(state, platform, {10, 10});
        return state.document.undoStack().count() == 2 && state.document.grid().at(Side - 1, 0) == PlainsTile ? 0 : 5;
    });
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace arvenna

/*
 * Drives edits through mouse press, move and release on an `EditorState` with a
 * `ScriptedPlatform`, then inspects the document's undo stack. The checks cover: undoing and
 * redoing every edit restores the exact map and village file bytes; a stroke is one step; undo
 * announces the cells it changed. Also covered: a refused erase on a read-only map, and actions
 * that change nothing. Those make no step yet mark the map changed without moving the saved point.
 */
#include "editing/History.h"

#include "editing/Brush.h"
#include "editing/EditorInput.h"
#include "editing/MapMouse.h"
#include "editing/Villages.h"
#include "files/MapFileFormat.h"
#include "files/VillageFileFormat.h"
#include "support/EditorFixture.h"
#include "support/ScriptedPlatform.h"

#include <QUndoStack>

#include <gtest/gtest.h>

#include <functional>

namespace arvenna {
namespace {

using testing::OpenMap;

// The map as its two files would hold it.
struct SavedBytes {
    QByteArray map;
    QByteArray villages;
    // The defaulted `==` compares both encodings, so a change to either file counts.
    friend bool operator==(const SavedBytes&, const SavedBytes&) = default;
};

SavedBytes BytesOf(const EditorState& state)
{
    // Village bytes are encoded against the loaded catalog, so the comparison covers what saving
    // would write.
    return {EncodeMapFile(state.document.grid()), EncodeVillageFile(state.document.villages(), state.loaded.catalog)};
}

QPointF Centre(const EditorState& state, int x, int y)
{
    // Pixel centre of a cell. With a tile size of 16, cell x=3 gives `(3 + 0.5) * 16 = 56`.
    return QPointF((x + 0.5) * state.view.tileSize, (y + 0.5) * state.view.tileSize);
}

// One stroke from press to release with the button, over the cells given.
void Stroke(EditorState& state, testing::ScriptedPlatform& platform, MouseButtons button, std::vector<QPoint> cells)
{
    // Presses on the first cell, then moves over every cell including the first, then releases on
    // the last. A one-cell stroke is therefore one press and one move.
    MapMousePress(state, platform, button, ShiftKey::Shift, Centre(state, cells.front().x(), cells.front().y()));
    for (const QPoint cell : cells)
        MapMouseMove(state, platform, button, ShiftKey::Shift, Centre(state, cell.x(), cell.y()));
    MapMouseRelease(state, platform, Centre(state, cells.back().x(), cells.back().y()));
}

struct EditCase {
    const char* what;
    const char* stepName;
    // `stepName` is the expected undo text. It is empty in cases that must make no step.
    std::function<void(EditorState&, testing::ScriptedPlatform&)> edit;
};

// Three villages and some relief and rivers to paint over.
EditorState VariedMap()
{
    EditorState state = OpenMap(12, 10);
    testing::SetUpMap(state, [](MapGrid& grid, VillageList& villages) {
        // A river runs along row 4 and hills along row 5, both from x=2 to x=8. The brush cases
        // paint or erase over these.
        for (int x = 2; x < 9; ++x) {
            grid.at(x, 4).river = true;
            grid.at(x, 5).hills = true;
        }
        grid.at(6, 6).kind = ForestedLand;
        villages = {{1, 3, 3}, {2, 5, 5}, {3, 7, 6}};
    });
    return state;
}

const EditCase EditCases[] = {
    {"a stroke of the 1x1 brush", "Paint",
     [](EditorState& s, auto& p) {
         s.tools.selectedTerrain = EntryAt(4);
         Stroke(s, p, MouseButton::Left, {{1, 1}, {2, 1}, {3, 1}, {3, 2}});
     }},
    {"the 3x3 brush laying ocean over a village", "Paint",
     [](EditorState& s, auto& p) {
         ChooseBrushSize(s.tools, 1);
         s.tools.selectedTerrain = PaletteEntry::Ocean;
         Stroke(s, p, MouseButton::Left, {{5, 5}, {6, 5}});
     }},
    {"the 5x5 brush with mountains", "Paint",
     [](EditorState& s, auto& p) {
         ChooseBrushSize(s.tools, 2);
         s.tools.selectedTerrain = PaletteEntry::Mountains;
         Stroke(s, p, MouseButton::Left, {{4, 4}, {9, 8}});
     }},
    {"the cross brush with a major river", "Paint",
     [](EditorState& s, auto& p) {
         ChooseCrossBrush(s.tools);
         s.tools.selectedTerrain = PaletteEntry::MajorRiver;
         Stroke(s, p, MouseButton::Left, {{2, 5}, {8, 5}});
     }},
    {"erasing hills and rivers", "Erase",
     [](EditorState& s, auto& p) {
         ChooseBrushSize(s.tools, 1);
         s.tools.selectedTerrain = PaletteEntry::Hills;
         // Two strokes, so two steps. The undo text names the last one, and the undo loop must
         // unwind both.
         Stroke(s, p, MouseButton::Right, {{3, 5}, {7, 5}});
         s.tools.selectedTerrain = PaletteEntry::MinorRiver;
         Stroke(s, p, MouseButton::Right, {{3, 4}});
     }},
    {"placing a village", "Village",
     [](EditorState& s, auto& p) {
         // `VillageModeToggled` reads the checked flag, so the flag must be set before the call.
         s.controls.villageButtonChecked = true;
         VillageModeToggled(s.controls, s.tools);
         Stroke(s, p, MouseButton::Left, {{10, 2}});
     }},
    {"changing a village's tribe", "Village",
     [](EditorState& s, auto& p) {
         s.controls.villageButtonChecked = true;
         VillageModeToggled(s.controls, s.tools);
         ChooseTribe(s.tools, 6);
         Stroke(s, p, MouseButton::Left, {{5, 5}});
     }},
    {"removing the first of three villages", "Village",
     [](EditorState& s, auto& p) {
         s.controls.villageButtonChecked = true;
         VillageModeToggled(s.controls, s.tools);
         Stroke(s, p, MouseButton::Right, {{3, 3}});
     }},
};

TEST(History, UndoAndRedoGiveBackTheExactFiles)
{
    for (const EditCase& c : EditCases) {
        EditorState state = VariedMap();
        testing::ScriptedPlatform platform;
        const SavedBytes before = BytesOf(state);
        c.edit(state, platform);
        const SavedBytes after = BytesOf(state);
        ASSERT_NE(after, before) << c.what;
        EXPECT_EQ(state.document.undoStack().undoText(), c.stepName) << c.what;

        // Undoes every step, since some cases make more than one.
        while (state.document.undoStack().canUndo())
            UndoStep(state.document);
        EXPECT_EQ(BytesOf(state), before) << c.what;
        // Undoing back to the opening state leaves the document unchanged since its last save
        // point.
        EXPECT_FALSE(state.document.dirty()) << c.what;
        // Looking up each village by its own coordinates must return that village, so the position
        // index is rebuilt after undo.
        for (const Village& v : state.document.villages())
            EXPECT_EQ(state.document.villages()[state.document.villageIndexAt(v.x, v.y)], v) << c.what;

        while (state.document.undoStack().canRedo())
            RedoStep(state.document);
        EXPECT_EQ(BytesOf(state), after) << c.what;
        EXPECT_TRUE(state.document.dirty()) << c.what;
        // No messages means no edit was refused along the way.
        EXPECT_TRUE(platform.messages.empty()) << c.what;
    }
}

TEST(History, AStrokeIsOneStepAndAStrokeThatChangesNothingIsNone)
{
    EditorState state = OpenMap(12, 10);
    testing::ScriptedPlatform platform;
    state.tools.selectedTerrain = EntryAt(5);
    Stroke(state, platform, MouseButton::Left, {{1, 1}, {2, 2}, {3, 3}, {4, 4}});
    EXPECT_EQ(state.document.undoStack().count(), 1);
    // Repainting with the same terrain changes no cell, so the count stays at one.
    Stroke(state, platform, MouseButton::Left, {{1, 1}, {2, 2}});
    EXPECT_EQ(state.document.undoStack().count(), 1) << "painted again with the same terrain";
    // Constructed after the strokes that change cells, so it records only what the next stroke
    // announces.
    const testing::Announcements announced(state);
    Stroke(state, platform, MouseButton::Left, {{3, 3}});
    EXPECT_TRUE(announced.redrawn.empty()) << "a stroke over unchanged cells repaints nothing";
    EXPECT_EQ(announced.cellAnnouncements, 0);
}

TEST(History, UndoAnnouncesTheChangedCellsOutsideAnyEdit)
{
    EditorState state = OpenMap(12, 10);
    testing::ScriptedPlatform platform;
    state.tools.selectedTerrain = PaletteEntry::Hills;
    Stroke(state, platform, MouseButton::Left, {{4, 4}});
    const testing::Announcements announced(state);
    UndoStep(state.document);
    // The views draw the cell and its neighbours again; with no edit open
    // the labels follow at once.
    EXPECT_EQ(announced.redrawn, testing::WithNeighbours(state, {{4, 4}}));
    // Exactly one cell announcement follows the undo.
    EXPECT_EQ(announced.cellAnnouncements, 1);
    EXPECT_FALSE(state.document.editOpen());
    EXPECT_FALSE(state.document.grid().at(4, 4).hills);
}

TEST(History, ARefusedEraseOnAReadOnlyMapCountsAsUnsavedAndRecordsNothing)
{
    EditorState state = OpenMap(12, 10);
    testing::SetUpFile(state, QStringLiteral("m.mp"), true, false);
    testing::ScriptedPlatform platform;
    state.tools.selectedTerrain = PaletteEntry::Hills;
    Stroke(state, platform, MouseButton::Right, {{4, 4}});
    EXPECT_TRUE(state.document.dirty());
    EXPECT_EQ(state.document.undoStack().count(), 0);
    // The one-cell stroke is a press plus one move, and each is refused with its own message.
    EXPECT_EQ(platform.messages.size(), 2u) << "the press and the move are each refused";
}

TEST(History, AnActionThatChangesNothingMakesNoStepYetMarksTheMapChanged)
{
    // Copied into the lambdas that need it, so each case can switch village mode itself.
    const auto villageMode = [](EditorState& s) {
        s.controls.villageButtonChecked = true;
        VillageModeToggled(s.controls, s.tools);
    };
    const EditCase cases[] = {
        {"forest on forested land", "",
         [](EditorState& s, auto& p) {
             s.tools.selectedTerrain = PaletteEntry::Forest;
             Stroke(s, p, MouseButton::Left, {{6, 6}});
         }},
        {"ocean on ocean", "",
         [](EditorState& s, auto& p) {
             s.tools.selectedTerrain = PaletteEntry::Ocean;
             Stroke(s, p, MouseButton::Left, {{0, 9}});
         }},
        {"a village on ocean, refused", "",
         [villageMode](EditorState& s, auto& p) {
             villageMode(s);
             Stroke(s, p, MouseButton::Left, {{0, 9}});
         }},
        {"erasing hills where there are none", "",
         [](EditorState& s, auto& p) {
             s.tools.selectedTerrain = PaletteEntry::Hills;
             Stroke(s, p, MouseButton::Right, {{1, 1}});
         }},
        {"a village of the same tribe on a village", "",
         [villageMode](EditorState& s, auto& p) {
             villageMode(s);
             ChooseTribe(s.tools, 1);
             Stroke(s, p, MouseButton::Left, {{5, 5}});
         }},
    };
    for (const EditCase& c : cases) {
        EditorState state = VariedMap();
        // Makes (0,9) ocean for the ocean cases, then marks the map saved so any later dirty flag
        // comes from the action alone.
        testing::SetUpMap(state, [](MapGrid& grid, VillageList&) { grid.at(0, 9) = OceanTile; });
        state.document.markSaved(QStringLiteral("m.mp"));
        testing::ScriptedPlatform platform;
        const SavedBytes before = BytesOf(state);
        c.edit(state, platform);
        EXPECT_EQ(BytesOf(state), before) << c.what;
        EXPECT_EQ(state.document.undoStack().count(), 0) << c.what;
        // Even with identical bytes and no step, the document reports itself changed.
        EXPECT_TRUE(state.document.dirty()) << c.what << ": the title shows the map as changed";
    }

    // The saved point stays where it was: a step made and undone after such
    // an action brings the map back to it, saved; a save clears the mark too.
    EditorState state = VariedMap();
    testing::ScriptedPlatform platform;
    state.document.markSaved(QStringLiteral("m.mp"));
    state.tools.selectedTerrain = PaletteEntry::Forest;
    // Forest on the forested cell changes nothing, yet marks the map dirty.
    Stroke(state, platform, MouseButton::Left, {{6, 6}});
    ASSERT_TRUE(state.document.dirty());
    state.tools.selectedTerrain = PaletteEntry::Mountains;
    Stroke(state, platform, MouseButton::Left, {{1, 1}});
    // Undoing the mountain step returns to the saved point, and the map reads as saved despite the
    // earlier no-op.
    UndoStep(state.document);
    EXPECT_FALSE(state.document.dirty());
    RedoStep(state.document);
    EXPECT_TRUE(state.document.dirty());
    state.document.markSaved(QStringLiteral("m.mp"));
    EXPECT_FALSE(state.document.dirty());
    state.tools.selectedTerrain = PaletteEntry::Forest;
    Stroke(state, platform, MouseButton::Left, {{6, 6}});
    // The no-op made no step, so this undo removes the mountain step recorded before the save,
    // which leaves the map unsaved.
    UndoStep(state.document);
    EXPECT_TRUE(state.document.dirty()) << "undone past the saved point";
}

}  // namespace
}  // namespace arvenna

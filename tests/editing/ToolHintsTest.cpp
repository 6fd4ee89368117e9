/*
 * Checks the hint line ToolHint builds for each tool and palette entry, and the status notes a
 * finished stroke leaves on the platform. Entry and tribe names come from the loaded catalog as
 * "T<entry>" and "Tribe<n>". The StrokeNotes fixture drives Shift strokes along row 0 of an 8 x 4
 * map and counts platform.statusNotes after each one. The cases follow each other on one state, so
 * every later expectation depends on the cells the earlier strokes left.
 */
#include "editing/ToolHints.h"

#include "editing/Tools.h"
#include "editing/Villages.h"
#include "support/EditorFixture.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

namespace arvenna {
namespace {

using testing::OpenMap;
using testing::PlainsTile;

QPointF Centre(int x, int y)
{
    // For example, cell (1,0) maps to (1.5, 0.5) times FullTileSize.
    return QPointF((x + 0.5) * FullTileSize, (y + 0.5) * FullTileSize);
}

TEST(ToolHint, SaysWhatEachButtonDoesWithTheToolAndEntry)
{
    // Names are "T<entry>" and "Tribe<n>" (NamedEditor).
    struct Case {
        MapTool tool;
        PaletteEntry entry;
        const char* hint;
    };
    // Hints that end in " · " get this suffix; in these cases only T11 to T15 show an erase action
    // of their own.
    const char* const toErase = "to erase, choose T11, T12, T13, T14 or T15";
    const Case cases[] = {
        {MapTool::Brush, PaletteEntry::Desert, "Shift+drag: paint T1 · drag: move the cursor · "},
        {MapTool::Brush, PaletteEntry::Ocean, "Shift+drag: paint T9 · drag: move the cursor · "},
        {MapTool::Brush, PaletteEntry::Forest,
         "Shift+drag: paint T11 · Shift+right-drag: erase T11 · drag: move the cursor"},
        {MapTool::Fill, PaletteEntry::Mountains,
         "Shift+click: fill the region of like cells with T15 · Shift+right-click: erase T15 from the region · "
         "click: move the cursor"},
        {MapTool::Fill, PaletteEntry::Prairie,
         "Shift+click: fill the region of like cells with T3 · click: move the cursor · "},
        {MapTool::Line, PaletteEntry::MajorRiver,
         "Shift+drag: a line of T13 with the brush · Shift+right-drag: erase T13 along a line · Esc: drop it"},
        {MapTool::Rectangle, PaletteEntry::SeaLane, "Shift+drag: a filled rectangle of T10 · Esc: drop it · "},
        {MapTool::Pick, PaletteEntry::Tundra,
         "Click a cell: choose the palette entry of its top layer (a village: its tribe)"},
    };
    EditorState state = OpenMap(4, 4);
    for (const Case& c : cases) {
        state.tools.selectedTerrain = c.entry;
        // Brush is chosen before each case's tool, so every case starts from the same previous
        // tool.
        ChooseTool(state.tools, MapTool::Brush);
        ChooseTool(state.tools, c.tool);
        QString expected = QString::fromUtf8(c.hint);
        if (expected.endsWith(QStringLiteral(" · ")))
            expected += QString::fromUtf8(toErase);
        EXPECT_EQ(ToolHint(state.tools, state.loaded.catalog, true), expected)
            << ToolName(c.tool).toStdString() << ", entry " << EntryIndex(c.entry);
    }

    // Village mode paints with the brush whatever the tool, and names the tribe.
    state.tools.selectedTerrain = PaletteEntry::Village;
    state.tools.currentTribe = 3;
    EXPECT_EQ(ToolHint(state.tools, state.loaded.catalog, true),
              "Shift+click: place a Tribe3 village · Shift+right-click: remove a village · drag: move the cursor");
    EXPECT_EQ(ToolHint(state.tools, state.loaded.catalog, false), "File > New makes a map, File > Open opens one");
}

class StrokeNotes : public ::testing::Test {
protected:
    void press(MouseButton button, int x, int y) { ToolPress(state, platform, button, ShiftKey::Shift, Centre(x, y)); }
    void move(MouseButton button, int x, int y) { ToolMove(state, platform, button, ShiftKey::Shift, Centre(x, y)); }
    void release(int x, int y) { ToolRelease(state, platform, Centre(x, y)); }
    // Presses at fromX, moves through every cell up to toX and releases at toX, all on row 0.
    void stroke(MouseButton button, int fromX, int toX)
    {
        press(button, fromX, 0);
        for (int x = fromX + 1; x <= toX; ++x)
            move(button, x, 0);
        release(toX, 0);
    }

    EditorState state = OpenMap(8, 4);
    testing::ScriptedPlatform platform;
};

TEST_F(StrokeNotes, ARiverThatChangesReliefSaysSoOnceForTheStroke)
{
    testing::SetUpMap(state, [](MapGrid& grid, VillageList&) {
        // Cells 1..7 get hills, the minor relief; (0,0) stays flat, and (0,1) holds a major river.
        for (int x = 1; x < 8; ++x)
            grid.at(x, 0).hills = true;  // hills, not major
        grid.at(0, 1) = Tile{.terrain = 2, .kind = OpenLand, .river = true, .major = 1};
    });
    state.tools.selectedTerrain = PaletteEntry::MajorRiver;
    // Painting the major river over the hills at 1..5 turns them into mountains; the stroke gives
    // one note, not one per cell.
    stroke(MouseButton::Left, 0, 5);
    ASSERT_EQ(platform.statusNotes.size(), 1);
    EXPECT_EQ(platform.statusNotes[0],
              "T13 turns T14 into T15 here: the map file keeps one size for a cell's river and relief");
    EXPECT_TRUE(state.document.grid().at(3, 0).major);

    // The next stroke tells it again; one over relief of its own size does not.
    stroke(MouseButton::Left, 6, 7);
    EXPECT_EQ(platform.statusNotes.size(), 2);
    stroke(MouseButton::Left, 1, 7);
    EXPECT_EQ(platform.statusNotes.size(), 2);

    // Hills painted on a major river make it minor; a fill says so too.
    state.tools.selectedTerrain = PaletteEntry::Hills;
    ChooseTool(state.tools, MapTool::Fill);
    // Filling hills over the major river at (0,1) makes the river minor and gives the third note.
    press(MouseButton::Left, 0, 1);
    release(0, 1);
    ASSERT_EQ(platform.statusNotes.size(), 3);
    EXPECT_EQ(platform.statusNotes[2],
              "T14 turns T13 into T12 here: the map file keeps one size for a cell's river and relief");
}

TEST_F(StrokeNotes, AnEraseThatChangedNothingSaysWhy)
{
    testing::SetUpMap(state, [](MapGrid& grid, VillageList&) { grid.at(2, 0).kind = ForestedLand; });
    // A ground entry erases nothing, so the right stroke gives the ground-specific note.
    state.tools.selectedTerrain = EntryAt(4);  // a ground erases nothing
    stroke(MouseButton::Right, 0, 2);
    ASSERT_EQ(platform.statusNotes.size(), 1);
    EXPECT_EQ(
        platform.statusNotes[0],
        "Nothing to erase with T4: Shift+right-drag erases T11, T12, T13, T14 or T15; paint another ground over T4");

    state.tools.selectedTerrain = PaletteEntry::Forest;
    // Cells 0..1 have no forest, which gives the first "Nothing erased" note; the 0..2 stroke
    // removes the forest at (2,0) and stays silent; the rectangle over 4..6 finds no forest and
    // notes again.
    stroke(MouseButton::Right, 0, 1);  // no forest there
    stroke(MouseButton::Right, 0, 2);  // erases the forest: nothing to say
    ChooseTool(state.tools, MapTool::Rectangle);
    stroke(MouseButton::Right, 4, 6);
    EXPECT_EQ(platform.statusNotes, (QStringList{platform.statusNotes[0], "Nothing erased: there is no T11 there",
                                                 "Nothing erased: there is no T11 there"}));

    state.tools.selectedTerrain = PaletteEntry::Village;
    // Removing at an empty cell gives the village note; the placing stroke after it adds none,
    // leaving four notes.
    stroke(MouseButton::Right, 0, 0);
    EXPECT_EQ(platform.statusNotes.constLast(), "Nothing removed: there is no village there");
    stroke(MouseButton::Left, 0, 0);  // places one: no note
    EXPECT_EQ(platform.statusNotes.size(), 4);
}

TEST_F(StrokeNotes, APaintThatARuleRefusedSaysWhich)
{
    // Water along row 0 from column 2, arctic at column 1.
    testing::SetUpMap(state, [](MapGrid& grid, VillageList&) {
        // Row 0 holds the given terrain at column 1 and ocean from column 2 on, while column 0
        // stays plain.
        grid.at(1, 0) = Tile{.terrain = 0, .kind = SpecialTerrain};
        for (int x = 2; x < 8; ++x)
            grid.at(x, 0) = OceanTile;
    });
    const struct {
        PaletteEntry entry;
        MapTool tool;
        int from;
        int to;
        const char* note;
    } cases[] = {
        {PaletteEntry::Mountains, MapTool::Brush, 2, 4, "T15 not painted: Ocean and sea lanes have no hills or mountains."},
        {PaletteEntry::Hills, MapTool::Line, 3, 7, "T14 not painted: Ocean and sea lanes have no hills or mountains."},
        {PaletteEntry::Hills, MapTool::Fill, 5, 5, "T14 not painted: Ocean and sea lanes have no hills or mountains."},
        {PaletteEntry::Forest, MapTool::Brush, 1, 3, "T11 not painted: Forests grow only on open land."},
    };
    for (const auto& c : cases) {
        platform.statusNotes.clear();
        state.tools.selectedTerrain = c.entry;
        ChooseTool(state.tools, c.tool);
        stroke(MouseButton::Left, c.from, c.to);
        EXPECT_EQ(platform.statusNotes, QStringList{c.note}) << EntryIndex(c.entry);
    }
    // A stroke that paints some of its cells says nothing, nor does one over
    // cells that have the look already.
    ChooseTool(state.tools, MapTool::Brush);
    platform.statusNotes.clear();
    state.tools.selectedTerrain = PaletteEntry::Forest;
    // Forest over 0..3 paints the plain (0,0) even though the rest is refused, so no note; the
    // second stroke finds (0,0) already forest, also silent.
    stroke(MouseButton::Left, 0, 3);
    stroke(MouseButton::Left, 0, 0);
    EXPECT_TRUE(platform.statusNotes.isEmpty());
    EXPECT_EQ(state.document.grid().at(0, 0).kind, ForestedLand);
}

TEST_F(StrokeNotes, AReadOnlyMapHasSaidWhyAlready)
{
    state.document.replaceMap(MapGrid(8, 4, PlainsTile), {}, QStringLiteral("/maps/a.mp"), true, false);
    state.tools.selectedTerrain = EntryAt(4);
    stroke(MouseButton::Right, 0, 1);
    EXPECT_TRUE(platform.statusNotes.isEmpty());
    EXPECT_FALSE(platform.messages.empty());
}

}  // namespace
}  // namespace arvenna

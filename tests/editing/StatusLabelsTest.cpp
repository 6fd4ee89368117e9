/*
 * Tests the status-bar captions that DescribeTile writes into labelCaptions from the templates in
 * labelTags. Caption 0 shows the cursor, caption 1 the map size, caption 2 comes from a template
 * holding %TERRAIN% and %STATUS%, and caption 3 describes the cell under the cursor.
 * ReplacePlaceholder and SpliceText are the text helpers behind this and are tested directly:
 * searching restarts from the start, a replacement holding its own placeholder does not repeat,
 * and an optional limit caps the length. HoverStatusText gives the "x, y: description" line for a
 * hovered cell and an empty string when there is no cell.
 */
#include "editing/StatusLabels.h"
#include "view/StatusText.h"

#include "view/HoverText.h"

#include "support/EditorFixture.h"

#include <gtest/gtest.h>

namespace arvenna {
namespace {

using testing::NamedEditor;
using testing::OpenMap;

TEST(StatusText, EmptyEditorShowsZerosAndTheFirstEntry)
{
    // An editor with no map still fills every caption: zero coordinates and size, and an empty
    // cell description.
    EditorState state = NamedEditor();
    DescribeTile(state);
    EXPECT_EQ(state.controls.labelCaptions[0], "( 0, 0)");
    EXPECT_EQ(state.controls.labelCaptions[1], "Size(0,0)");
    EXPECT_EQ(state.controls.labelCaptions[2], "T0");
    EXPECT_EQ(state.controls.labelCaptions[3], "");
}

TEST(StatusText, CursorAndSizeFormatting)
{
    EditorState state = OpenMap(58, 72, OceanTile);
    state.view.cursor.moveTo({5, 7}, state.view.tileSize);
    DescribeTile(state);
    // Each number gets a leading space when not negative, so (5,7) reads "( 5, 7)".
    EXPECT_EQ(state.controls.labelCaptions[0], "( 5, 7)");
    EXPECT_EQ(state.controls.labelCaptions[1], "Size(58,72)");
    EXPECT_EQ(state.controls.labelCaptions[3], "T9");

    state.controls.labelTags[0] = "%X/%X %Y";
    state.view.cursor.moveTo({-3, 70}, state.view.tileSize);
    DescribeTile(state);
    // The template's own space plus the one before 70 give two spaces; -3 gets none.
    EXPECT_EQ(state.controls.labelCaptions[0], "-3/-3  70") << "no space before a negative number";
}

TEST(StatusText, SpliceKeepsWhatLiesOutsideTheSpan)
{
    // The position counts from 1 and the length counts characters replaced: position 3, length 2
    // replaces "cd".
    EXPECT_EQ(SpliceText("abcdef", "XY", 3, 2), "abXYef");
    // A length running past the end replaces up to the end only.
    EXPECT_EQ(SpliceText("abc", "Z", 3, 5), "abZ");
    EXPECT_EQ(SpliceText("abc", "Z", 1, 1), "Zbc");
    // A position past the end appends the text.
    EXPECT_EQ(SpliceText("abc", "Z", 7, 1), "abcZ");
}

TEST(StatusText, EachSearchStartsAgainAtTheBeginning)
{
    // An occurrence that the inserted text forms with the characters before it is replaced too.
    const struct {
        const char* text;
        const char* placeholder;
        const char* replacement;
        const char* expected;
    } cases[] = {
        {"%%X", "%X", "X", "X"},
        {"%TERR%TERRAIN%", "%TERRAIN%", "AIN% Desert", "AIN% Desert Desert"},
        {"%%%X", "%X", "X", "X"},
        {"a%TERRAIN%b%TERRAIN%", "%TERRAIN%", "T", "aTbT"},
        {"no placeholder", "%X", "1", "no placeholder"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReplacePlaceholder(c.text, c.placeholder, c.replacement), c.expected) << c.text;
}

TEST(StatusText, ReplacementHoldingItsOwnPlaceholderIsInsertedOnce)
{
    // Each occurrence in the original text is replaced once, and the inserted "%TERRAIN%" is left
    // as it is.
    EXPECT_EQ(ReplacePlaceholder("[%TERRAIN%|%TERRAIN%]", "%TERRAIN%", "<%TERRAIN%>"), "[<%TERRAIN%>|<%TERRAIN%>]");
    EXPECT_EQ(ReplacePlaceholder("%x %X", "%X", "1"), "%x 1") << "case matters";
}

TEST(StatusText, PlaceholdersInNamesCannotBlowACaptionUp)
{
    // Each of the thousand placeholders in the name would bring the whole name back.
    EditorState state = OpenMap(3, 3, Tile{.terrain = 0});
    // One name of 1000 placeholders; if each were replaced by the whole name, the caption would
    // grow without bound.
    state.loaded.catalog.terrainNames[0] = QStringLiteral("%SELTERRAIN%").repeated(1000);
    state.controls.labelTags[2] = "(%TERRAIN%)";
    DescribeTile(state);
    const QString& caption = state.controls.labelCaptions[2];
    // The caption is cut to exactly CaptionLimit characters.
    EXPECT_EQ(caption.size(), CaptionLimit);
    EXPECT_TRUE(caption.startsWith("(%SELTERRAIN%%SELTERRAIN%"));

    // The fourth argument caps the result: "aXYZcaXYZc" is cut to its first 5 characters. A larger
    // cap leaves a short result whole.
    EXPECT_EQ(ReplacePlaceholder("abcabc", "b", "XYZ", 5), "aXYZc");
    EXPECT_EQ(ReplacePlaceholder("abc", "b", "XYZ", 100), "aXYZc");
}

TEST(StatusText, LaterPassesSeeWhatEarlierPassesInserted)
{
    // The "%X" pass ran before the name came in; the "%STATUS%" pass runs after.
    EditorState state = OpenMap(3, 3);
    state.loaded.catalog.terrainNames[0] = "a%X%STATUS%b";
    state.controls.labelTags[2] = "%TERRAIN%%STATUS%";
    // The status text passed is empty, so both the name's "%STATUS%" and the template's vanish,
    // while "%X" in the name stays.
    DescribeTile(state, "");
    EXPECT_EQ(state.controls.labelCaptions[2], "a%Xb");

    state.tools.selectedTerrain = PaletteEntry::Village;
    DescribeTile(state);
    // Caption 2 follows the selected palette entry, so with Village selected the edited terrain-0
    // name no longer appears.
    EXPECT_EQ(state.controls.labelCaptions[2], "T16");
}

TEST(StatusText, DescribesGroundThenReliefThenRiverThenVillage)
{
    struct Cell {
        Tile tile;
        const char* description;
    };
    const Cell cells[] = {
        {{.terrain = 3}, "T3"},
        {{.terrain = 0, .kind = ForestedLand, .hills = true, .river = true, .major = 1, .tribe = 3},
         "F0 Forest, T15, T13 with Tribe3 village"},
        {{.terrain = 2, .kind = SpecialTerrain, .hills = true, .river = true}, "T10, T14, T12"},
        {{.terrain = 0, .kind = SpecialTerrain, .river = true, .major = 1}, "T8, T13"},
        // Special terrains beyond sea lane, from files of other programs, take the names after it.
        {{.terrain = 6, .kind = SpecialTerrain}, "T14"},
        {{.terrain = 3, .kind = SpecialTerrain, .hills = true}, "T11, T14"},
    };
    for (const Cell& c : cells) {
        // Every cell of the 2 x 2 map holds the tile, and the cursor's cell (1,0) is the one
        // described.
        EditorState state = OpenMap(2, 2, c.tile);
        if (c.tile.tribe != 0)
            testing::SetUpMap(state, [&c](MapGrid&, VillageList& villages) { villages = {{c.tile.tribe, 1, 0}}; });
        state.view.cursor.moveTo({1, 0}, state.view.tileSize);
        DescribeTile(state);
        EXPECT_EQ(state.controls.labelCaptions[3], c.description);
    }
}

TEST(StatusText, CursorOutsideTheMapDescribesNothing)
{
    EditorState state = OpenMap(4, 4);
    state.view.cursor.moveTo({9, 2}, state.view.tileSize);
    DescribeTile(state);
    // The position is still shown for a cell beyond the 4 x 4 map, but the description is empty.
    EXPECT_EQ(state.controls.labelCaptions[0], "( 9, 2)");
    EXPECT_EQ(state.controls.labelCaptions[3], "");
}

TEST(StatusText, TheHoveredCellInTheStatusBar)
{
    EditorState state = OpenMap(20, 16);
    testing::SetUpMap(state, [](MapGrid& grid, VillageList& villages) {
        grid.at(12, 7) = Tile{.terrain = 4, .kind = ForestedLand, .hills = true};
        villages = {{3, 12, 7}};
    });
    EXPECT_EQ(HoverStatusText(state.loaded.catalog, state.document.grid(), QPoint(12, 7)),
              "12, 7: F4 Forest, T14 with Tribe3 village");
    EXPECT_EQ(HoverStatusText(state.loaded.catalog, state.document.grid(), QPoint(0, 0)), "0, 0: T2");
    // On a 20-wide map, x = 20 is outside and gives an empty string, as do no hovered cell and an
    // empty grid.
    EXPECT_EQ(HoverStatusText(state.loaded.catalog, state.document.grid(), QPoint(20, 3)), "");
    EXPECT_EQ(HoverStatusText(state.loaded.catalog, state.document.grid(), std::nullopt), "");
    EXPECT_EQ(HoverStatusText(state.loaded.catalog, MapGrid(), QPoint(0, 0)), "") << "no map";
}

}  // namespace
}  // namespace arvenna

/*
 * Fills the editor's status captions from tag templates and checks the text before and after a map
 * is opened. ShippedLabels names each catalog entry "T" plus its index, so the expected captions
 * show which entry was looked up.
 */
#include "view/StatusText.h"

#include <gtest/gtest.h>

namespace arvenna {
namespace {

EditorState ShippedLabels()
{
    EditorState state;
    state.controls.labelTags = {"(%X,%Y)", "Size(%WIDTH%,%HEIGHT%)", "%TERRAIN%", "%SELTERRAIN%"};
    for (int i = 0; i < PaletteEntryCount; ++i)
        state.catalog.terrainNames[i] = "T" + QString::number(i);
    return state;
}

TEST(StatusText, EmptyEditorShowsZerosAndTheFirstEntry)
{
    EditorState state = ShippedLabels();
    DescribeTile(state);
    // Each coordinate takes two characters, so a single digit is padded with a space.
    EXPECT_EQ(state.controls.labelCaptions[0], "( 0, 0)");
    EXPECT_EQ(state.controls.labelCaptions[1], "Size(0,0)");
    EXPECT_EQ(state.controls.labelCaptions[2], "T0");
    // With no map open the fourth caption stays empty.
    EXPECT_EQ(state.controls.labelCaptions[3], "");
}

TEST(StatusText, CursorAndSizeFormatting)
{
    EditorState state = ShippedLabels();
    state.grid = MapGrid(58, 72, OceanTile);
    state.mapOpen = true;
    state.cursorX = 5;
    state.cursorY = 7;
    DescribeTile(state);
    EXPECT_EQ(state.controls.labelCaptions[0], "( 5, 7)");
    EXPECT_EQ(state.controls.labelCaptions[1], "Size(58,72)");
    EXPECT_EQ(state.controls.labelCaptions[3], "T9");
}

}  // namespace
}  // namespace arvenna

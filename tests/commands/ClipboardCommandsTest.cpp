// Cut, Copy, Paste and the turns on the editor's state: the clipboard's
// bytes, the map and village files after a cut and its undo, read-only maps.
#include "commands/ClipboardCommands.h"

#include "editing/Tools.h"
#include "files/CellClipboard.h"
#include "files/MapFileFormat.h"
#include "files/VillageFileFormat.h"
#include "support/EditorFixture.h"
#include "support/ScriptedPlatform.h"

#include <QUndoStack>

#include <gtest/gtest.h>

namespace arvenna {
namespace {

// A forest tile of terrain 3 with a river, used to fill every cell.
constexpr Tile Woods{.terrain = 3, .kind = ForestedLand, .river = true};

// Replaces the document's selection with the given cell rectangle.
void Select(MapDocument& document, const QRect& cells)
{
    CellSelection selection(document.size());
    selection.combine(cells, SelectionCombine::Replace);
    document.setSelection(selection);
}

TEST(ClipboardCommands, CutAndItsUndoGiveBackTheMapAndVillageFilesByteForByte)
{
    EditorState state = testing::OpenMap(6, 4, Woods);
    testing::SetUpMap(state, [](MapGrid&, VillageList& villages) {
        // Each village here is listed as tribe, x, y.
        villages = {{2, 0, 0}, {1, 2, 1}, {2, 5, 3}, {3, 3, 2}};
    });
    // Encodes the map and village files in their saved form, so they can be compared byte for
    // byte.
    const auto files = [&state] {
        return std::pair{EncodeMapFile(state.document.grid()),
                         EncodeVillageFile(state.document.villages(), state.loaded.catalog)};
    };
    const auto before = files();
    // The selection covers columns 1 to 3 and rows 1 to 2.
    Select(state.document, QRect(1, 1, 3, 2));
    testing::ScriptedPlatform platform;

    const std::optional<QByteArray> cut = RunCut(state, platform);
    ASSERT_TRUE(cut);
    const std::optional<CellBlock> block = DecodeCellBlock(*cut);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->size, QSize(3, 2));
    EXPECT_EQ(block->cells[0], Woods);
    // Villages inside the selection are kept relative to its corner. The village at (2, 1) becomes
    // (1, 0), and the one at (3, 2) becomes (2, 1), each with its tribe.
    EXPECT_EQ(block->villages, (VillageList{{1, 1, 0}, {3, 2, 1}}));
    // A cut cell keeps its terrain number but loses its forest and river.
    EXPECT_EQ(state.document.grid().at(2, 1), (Tile{.terrain = 3, .kind = OpenLand}));
    EXPECT_EQ(state.document.villages(), (VillageList{{2, 0, 0}, {2, 5, 3}}));
    EXPECT_EQ(state.document.undoStack().undoText(), QStringLiteral("Cut"));
    EXPECT_NE(files(), before);

    state.document.undo();
    EXPECT_EQ(files(), before);
    // Undo puts the village back at its old index 3. Restoring that order is what lets the village
    // file come back byte for byte.
    EXPECT_EQ(state.document.villageIndexAt(3, 2), 3);
}

TEST(ClipboardCommands, PasteRefusesCellsItCannotReadAndAReadOnlyMapRefusesEditsButCopies)
{
    EditorState state = testing::OpenMap(5, 5);
    testing::ScriptedPlatform platform;
    // Paste rejects these clipboard bytes, shows a message titled Paste and leaves nothing
    // floating.
    EXPECT_FALSE(RunPaste(state, platform, QByteArrayView("ARVC\x03\x01\x00\x01\x00"), {2, 2}));
    EXPECT_FALSE(state.tools.floating);
    EXPECT_EQ(platform.messageTitles(), QStringList{"Paste"});
    platform.messages.clear();

    // The open map is marked read-only from here on.
    testing::SetUpFile(state, QStringLiteral("/maps/locked.mp"), true, false);
    Select(state.document, QRect(0, 0, 2, 2));
    // Copying works on a read-only map because it does not change the document.
    const std::optional<QByteArray> copied = CopySelection(state.document);
    ASSERT_TRUE(copied);
    EXPECT_FALSE(RunCut(state, platform));
    EXPECT_FALSE(RunPaste(state, platform, *copied, {2, 2}));
    RunTurn(state, platform, BlockTurn::FlipHorizontal);
    // Each of Cut, Paste and the flip is refused with its own read-only message, and none of them
    // adds an undo step.
    EXPECT_EQ(platform.messageTitles(), (QStringList{"File is ReadOnly", "File is ReadOnly", "File is ReadOnly"}));
    EXPECT_EQ(state.document.undoStack().count(), 0);
}

TEST(ClipboardCommands, TurnsActOnTheFloatingPasteWhileThereIsOne)
{
    EditorState state = testing::OpenMap(8, 8);
    Select(state.document, QRect(0, 0, 3, 1));
    const std::optional<QByteArray> copied = CopySelection(state.document);
    ASSERT_TRUE(copied);
    testing::ScriptedPlatform platform;
    ASSERT_TRUE(RunPaste(state, platform, *copied, {4, 4}));
    // Held by its middle.
    EXPECT_EQ(state.tools.floating->cells(), QRect(3, 4, 3, 1));
    RunTurn(state, platform, BlockTurn::RotateClockwise);
    // Turning it clockwise about the same middle gives a 1 x 3 block, from (4, 3) to (4, 5).
    EXPECT_EQ(state.tools.floating->cells(), QRect(4, 3, 1, 3));
    // Turns of a floating paste are not undo steps.
    EXPECT_EQ(state.document.undoStack().count(), 0);
    // Escape drops it without a step.
    EXPECT_TRUE(ToolKey(state, KeyEscape));
    EXPECT_FALSE(state.tools.floating);
    EXPECT_EQ(state.document.undoStack().count(), 0);
}

}  // namespace
}  // namespace arvenna

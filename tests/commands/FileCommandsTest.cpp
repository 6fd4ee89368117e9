/*
 * Exercises the editor's file commands (New, Open, Save, Exit and opening a named file) against a
 * ScriptedPlatform that replays queued replies for message boxes, file, size and choice dialogs
 * and records what each command asked. Each test queues the replies in the order the command will
 * ask for them, runs the command on an EditorState whose view a ViewFollowsMap keeps in step, then
 * checks the document, the recorded requests and the files left in a temporary MapFolder. The
 * unsaved-map question comes before any file or size dialog, and a refusal or cancel at any step
 * leaves the open map, its path and its changes as they were.
 */
#include "commands/FileCommands.h"

#include "files/MapFileFormat.h"
#include "files/MapSize.h"
#include "support/EditorFixture.h"
#include "support/MapFolder.h"
#include "support/ScriptedPlatform.h"
#include "view/ViewFollowsMap.h"

#include <QDir>
#include <QFile>
#include <QUndoStack>

#include <gtest/gtest.h>

namespace arvenna {
namespace {

// Title of the unsaved-map question, shared by every flow that expects it.
const QString UnsavedTitle = "The Map is not saved";

// Builds a file dialog reply that picked path; readOnlyChecked stands for the dialog's read-only
// box.
FileDialogResult Chosen(const QString& path, bool readOnlyChecked = false)
{
    return {.cancelled = false, .path = path, .readOnlyChecked = readOnlyChecked};
}

class FileCommandsTest : public ::testing::Test {
protected:
    // The catalog supplies the tribe names of the village file's sections; a test that resets
    // state must set it again, as the loops below do.
    FileCommandsTest() { state.loaded.catalog = testing::TribeCatalog(); }

    // Queues exactly one size reply and no message reply, so callers first make sure the current
    // map is not unsaved, or New would wait on a question nobody answers.
    void newMap(const QString& width, const QString& height)
    {
        platform.mapSizeReplies.push_back({width, height});
        RunNew(state, platform);
    }

    // A map file with one village beside it.
    QString writeMap(const QString& name, int width, int height)
    {
        // Every cell gets terrain 3, so a test can tell this map from the editor's ocean maps.
        folder.write(name, EncodeMapFile(MapGrid(width, height, Tile{.terrain = 3})));
        // The village file is the map's name plus "p"; this one puts a single Oru village at (1,
        // 2).
        folder.write(name + "p", "@ORU\r\n1,2\r\n@STOP\r\n");
        return folder.path(name);
    }

    // Tests assign a fresh state or platform between loop rounds so that no replies or recorded
    // requests leak from one case into the next.
    EditorState state;
    // The cursor, surface size and scroll limits checked below only change because this object
    // follows the document's announcements.
    ViewFollowsMap view{state.document, state.view};  // as in the window
    testing::ScriptedPlatform platform;
    testing::MapFolder folder;
};

TEST(MapSize, Limits)
{
    struct SizeCase {
        const char* width;
        const char* height;
        const char* refusal;  // the message's title, or null when accepted
    };
    // Both titles are compared as written, since the refusal messages must match them character
    // for character.
    const char* small = "The map is to small";
    const char* big = "The map is to big";
    // Sizes are read first and then checked: 16 is the smallest side and 12000 the most cells, so
    // 16 x 750 = 12000 passes while 16 x 751 = 12016 and 110 x 110 = 12100 fail. Halves round to
    // even, so 20.5 x 600 becomes 20 x 600 = 12000 and passes, 21.5 becomes 22 for 13200 cells,
    // and 15.5 becomes 16. "9e9" x "15" is refused as too small, so the minimum is checked before
    // the total.
    const SizeCase cases[] = {
        {"16", "16", nullptr},     {"16", "750", nullptr},
        {"750", "16", nullptr},    {"15", "200", small},
        {"200", "15", small},      {"16", "751", big},
        {"110", "110", big},       {"", "", small},
        {"20.5", "600", nullptr},  {"21.5", "600", big},
        {"30abc", "400", nullptr}, {"15.5", "16", nullptr},
        {"9e9", "16", big},        {"16", "99999999999999999999", big},
        {"-99999", "16", small},   {"9e9", "15", small},
    };
    for (const SizeCase& c : cases) {
        // A fresh platform per case, so messages holds only this case's refusal.
        testing::ScriptedPlatform platform;
        const bool accepted = AcceptMapSize({c.width, c.height}, platform);
        EXPECT_EQ(accepted, c.refusal == nullptr) << c.width << " x " << c.height;
        if (c.refusal) {
            ASSERT_EQ(platform.messages.size(), 1u);
            EXPECT_EQ(platform.messages[0].title, c.refusal);
            EXPECT_EQ(platform.messages[0].buttons, MessageButtons::Ok);
            EXPECT_EQ(platform.messages[0].icon, MessageIcon::None);
        }
    }

    // Both refusals go to one platform so their texts can be read by position.
    testing::ScriptedPlatform platform;
    AcceptMapSize({"15", "16"}, platform);
    AcceptMapSize({"16", "751"}, platform);
    EXPECT_EQ(platform.messages[0].text, "To not totally confuse the AI the map must be at least 16x16 tiles big.");
    EXPECT_EQ(platform.messages[1].text, "The map can not contain more then 12000 tiles.");

    // ReadMapSize keeps leading digits and drops spaces: "30abc" gives 30 and " 4 0 " gives 40.
    EXPECT_EQ(ReadMapSize({"20.5", "21.5"}).width, 20);
    EXPECT_EQ(ReadMapSize({"20.5", "21.5"}).height, 22);
    EXPECT_EQ(ReadMapSize({"30abc", " 4 0 "}).width, 30);
    EXPECT_EQ(ReadMapSize({"30abc", " 4 0 "}).height, 40);
}

TEST_F(FileCommandsTest, NewMakesAnUnsavedOceanMapWithoutFileOrVillages)
{
    // A 50-wide map with a village and a file path, so the test can see New drop all three.
    state.document.replaceMap(MapGrid(50, 5, OceanTile), {{1, 3, 3}}, "/somewhere/old.mp", true, false);
    // The cursor sits at column 40, which the new 20-wide map does not have.
    state.view.cursor.moveTo({40, 3}, state.view.tileSize);
    const testing::Announcements announced(state);
    // The first size, 15 x 200, is refused with a message and the dialog asks again; 20 x 16 is
    // then taken.
    platform.mapSizeReplies = {{"15", "200"}, {"20", "16"}};
    RunNew(state, platform);

    EXPECT_EQ(platform.messageTitles(), QStringList{"The map is to small"});
    EXPECT_EQ(state.document.grid(), MapGrid(20, 16, OceanTile));
    EXPECT_TRUE(state.document.villages().empty());
    EXPECT_TRUE(state.document.filePath().isEmpty());
    EXPECT_TRUE(state.document.dirty());
    EXPECT_FALSE(state.document.readOnly());
    // The document announces the new map; the cursor moves onto it and the
    // surface takes its size at the current cell size.
    EXPECT_EQ(announced.mapsReplaced, 1);
    // Column 40 is clamped to the new map's last column, 19; row 3 still exists and is kept.
    EXPECT_EQ(state.view.cursor.cell(), QPoint(19, 3));
    // 20 x 16 cells at 32 pixels per cell give 640 x 512.
    EXPECT_EQ(state.view.mapSurfaceSize, QSize(640, 512));
    EXPECT_EQ(state.view.hScrollMaximum, 20);
}

TEST_F(FileCommandsTest, TheUnsavedMapQuestionOnExit)
{
    struct Flow {
        const char* what;
        MessageReply reply;
        std::optional<FileDialogResult> saveDialog;
        bool ends;
        bool saved;
    };
    // In the last two flows Yes leads to a Save that does not finish, and then Exit must not end
    // either.
    const Flow flows[] = {
        {"cancel", MessageReply::Cancel, std::nullopt, false, false},
        {"no", MessageReply::No, std::nullopt, true, false},
        {"yes, saved", MessageReply::Yes, Chosen(folder.path("exit.mp")), true, true},
        {"yes, but the save dialog cancelled", MessageReply::Yes, FileDialogResult{}, false, false},
        {"yes, but the save failed", MessageReply::Yes, Chosen(folder.path("none/exit.mp")), false, false},
    };
    for (const Flow& flow : flows) {
        // Clears the queued replies and recorded requests left by the previous flow.
        platform = {};
        // Marks the previous flow's map saved so newMap meets no unsaved question.
        state.document.markSaved(state.document.filePath());
        newMap("16", "16");
        // A village keeps Save from asking about random villages, so the one message reply covers
        // the whole flow.
        testing::SetUpMap(state, [](MapGrid&, VillageList& villages) { villages = {{1, 1, 1}}; });
        platform.messageReplies = {flow.reply};
        if (flow.saveDialog)
            platform.fileDialogReplies = {*flow.saveDialog};

        RunExit(state, platform);

        EXPECT_EQ(platform.endStatus.has_value(), flow.ends) << flow.what;
        EXPECT_EQ(state.document.dirty(), !flow.saved) << flow.what;
        // The path "none/exit.mp" lies in a folder that does not exist, so that save fails and
        // writes nothing.
        EXPECT_EQ(folder.exists("exit.mp"), flow.saved) << flow.what;
        ASSERT_FALSE(platform.messages.empty());
        const auto& question = platform.messages[0];
        EXPECT_EQ(question.text, "The current map is not saved. Do you want to save it?");
        EXPECT_EQ(question.title, UnsavedTitle);
        EXPECT_EQ(question.buttons, MessageButtons::YesNoCancel);
        EXPECT_EQ(question.icon, MessageIcon::Information);
        // Removed so that the next flow's exists check starts without this flow's file.
        QFile::remove(folder.path("exit.mp"));
    }

    // Nothing unsaved: Exit ends at once.
    platform = {};
    state.document.markSaved(state.document.filePath());
    RunExit(state, platform);
    EXPECT_TRUE(platform.messages.empty());
    // With nothing to save, Exit ends with status 0 and never asks.
    EXPECT_EQ(platform.endStatus, 0);
}

TEST_F(FileCommandsTest, CancelInTheQuestionLeavesTheMapAsItWas)
{
    newMap("16", "16");
    testing::SetUpMap(state, [](MapGrid&, VillageList& villages) { villages = {{1, 1, 1}}; });
    const MapGrid beforeGrid = state.document.grid();
    const VillageList beforeVillages = state.document.villages();
    const QString beforePath = state.document.filePath();
    // One Cancel for New's question and one for Open's.
    platform.messageReplies = {MessageReply::Cancel, MessageReply::Cancel};
    RunNew(state, platform);
    RunOpen(state, platform);
    EXPECT_EQ(state.document.grid(), beforeGrid);
    EXPECT_EQ(state.document.villages(), beforeVillages);
    EXPECT_TRUE(state.document.dirty());
    // Open stopped at the question, before its file dialog.
    EXPECT_TRUE(platform.fileDialogs.empty());
    // The one size request is the setup's newMap; New's Cancel came before its size dialog.
    EXPECT_EQ(platform.mapSizesTried.size(), 1u);
}

TEST_F(FileCommandsTest, ANewMapIsSavedThroughTheSaveDialog)
{
    newMap("16", "16");
    platform.fileDialogReplies = {Chosen(folder.path("first.mp"))};
    // The new map has no villages, so Save asks about random ones.
    platform.messageReplies = {MessageReply::No};  // no random villages: write the empty sections
    EXPECT_TRUE(RunSave(state, platform));

    ASSERT_EQ(platform.fileDialogs.size(), 1u);
    const FileDialogRequest& dialog = platform.fileDialogs[0];
    EXPECT_EQ(dialog.mode, FileDialogMode::Save);
    EXPECT_EQ(dialog.title, "Select Mapfile");
    EXPECT_EQ(dialog.filterLabel, "Mapfiles");
    EXPECT_EQ(dialog.filterPattern, "*.mp");
    EXPECT_EQ(dialog.defaultExtension, ".mp");
    EXPECT_FALSE(dialog.confirmOverwrite);
    EXPECT_FALSE(dialog.showReadOnlyBox);

    EXPECT_EQ(state.document.filePath(), folder.path("first.mp"));
    EXPECT_FALSE(state.document.dirty());
    // 6 header bytes plus 3 bytes per cell: 6 + 3 x 16 x 16 = 774.
    EXPECT_EQ(folder.read("first.mp").size(), 774);
    // One empty section per tribe of the catalog, each closed by @STOP, eight in all.
    EXPECT_EQ(folder.read("first.mpp").count("@STOP"), 8);

    // Now the map has its file: Save asks for nothing.
    state.document.markUnsaved();
    // Yes answers the random-villages question again; the known path means no second file dialog.
    platform.messageReplies = {MessageReply::Yes};
    EXPECT_TRUE(RunSave(state, platform));
    EXPECT_EQ(platform.fileDialogs.size(), 1u);
}

TEST_F(FileCommandsTest, OpeningANameThatDoesNotExistStartsANewMapSavedThereWithoutADialog)
{
    const QString path = folder.path("fresh.mp");
    // The dialog returns a name with no file behind it, so Open asks for a size and starts a new
    // map there.
    platform.fileDialogReplies = {Chosen(path)};
    platform.mapSizeReplies = {{"16", "16"}};
    RunOpen(state, platform);

    ASSERT_EQ(platform.fileDialogs.size(), 1u);
    const FileDialogRequest& dialog = platform.fileDialogs[0];
    EXPECT_EQ(dialog.mode, FileDialogMode::Open);
    EXPECT_EQ(dialog.title, "Select Mapfile");
    EXPECT_TRUE(dialog.promptToCreate);
    EXPECT_TRUE(dialog.showReadOnlyBox);
    EXPECT_EQ(state.document.grid(), MapGrid(16, 16, OceanTile));
    EXPECT_EQ(state.document.filePath(), path);
    EXPECT_TRUE(state.document.dirty());

    // Yes means random villages, so only the map file is written, and to the path Open kept.
    platform.messageReplies = {MessageReply::Yes};
    EXPECT_TRUE(RunSave(state, platform));
    EXPECT_EQ(platform.fileDialogs.size(), 1u);
    EXPECT_EQ(folder.read("fresh.mp"), EncodeMapFile(state.document.grid()));
}

TEST_F(FileCommandsTest, OpenReadsTheMapAndItsVillagesAndShowsThem)
{
    newMap("40", "30");
    state.view.cursor.moveTo({39, 29}, state.view.tileSize);
    const testing::Announcements announced(state);
    // No drops the unsaved 40 x 30 map before the file dialog.
    platform.messageReplies = {MessageReply::No};
    platform.fileDialogReplies = {Chosen(writeMap("m.mp", 20, 16))};
    RunOpen(state, platform);

    EXPECT_EQ(state.mapWidth(), 20);
    EXPECT_EQ(state.document.grid().at(5, 5), (Tile{.terrain = 3}));
    // Oru is the second tribe of the catalog, so "1,2" under @ORU becomes tribe 2 at (1, 2), and
    // the grid marks that cell too.
    EXPECT_EQ(state.document.villages(), (VillageList{{2, 1, 2}}));
    EXPECT_EQ(state.document.grid().at(1, 2).tribe, 2);
    EXPECT_EQ(state.document.filePath(), folder.path("m.mp"));
    EXPECT_FALSE(state.document.dirty());
    EXPECT_FALSE(state.document.readOnly());
    // The cursor at (39, 29) is clamped onto the 20 x 16 map's last cell.
    EXPECT_EQ(state.view.cursor.cell(), QPoint(19, 15));
    EXPECT_EQ(announced.mapsReplaced, 1);
    EXPECT_EQ(state.view.vScrollMaximum, 16);

    // "No" gave up the changes, and the opened map has none: nothing to ask.
    platform.fileDialogReplies = {FileDialogResult{}};
    RunOpen(state, platform);
    // The only message is the earlier question; the saved map raised none this time.
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(state.document.filePath(), folder.path("m.mp"));
}

TEST_F(FileCommandsTest, NewAndOpenEmptyTheHistoryAndSaveKeepsIt)
{
    // One paint inside beginEdit and endEdit leaves exactly one step on the undo stack.
    const auto paintOneCell = [this] {
        state.document.beginEdit(EditKind::Paint);
        state.document.setCellLook(1, 1, testing::PlainsTile);
        state.document.endEdit();
    };
    newMap("16", "16");
    paintOneCell();
    platform.fileDialogReplies = {Chosen(folder.path("kept.mp"))};
    platform.messageReplies = {MessageReply::No};  // no random villages
    ASSERT_TRUE(RunSave(state, platform));
    // Saving neither clears nor adds to the history.
    EXPECT_EQ(state.document.undoStack().count(), 1);
    EXPECT_FALSE(state.document.dirty());

    // kept.mp is saved, so newMap meets no question here.
    newMap("20", "20");
    EXPECT_EQ(state.document.undoStack().count(), 0);
    paintOneCell();
    platform.messageReplies = {MessageReply::No};  // discard the changes
    // Opening kept.mp brings back its 16-wide map and starts with an empty history.
    platform.fileDialogReplies = {Chosen(folder.path("kept.mp"))};
    RunOpen(state, platform);
    EXPECT_EQ(state.document.width(), 16);
    EXPECT_EQ(state.document.undoStack().count(), 0);
    EXPECT_FALSE(state.document.dirty());
}

TEST_F(FileCommandsTest, YesSavesTheMapBeforeOpeningAnother)
{
    newMap("16", "16");
    testing::SetUpMap(state, [](MapGrid&, VillageList& villages) { villages = {{1, 1, 1}}; });
    platform.messageReplies = {MessageReply::Yes};
    // The first dialog reply names the save target for Yes, the second the map to open.
    platform.fileDialogReplies = {Chosen(folder.path("kept.mp")), Chosen(writeMap("m.mp", 20, 16))};
    RunOpen(state, platform);
    // Sections follow the catalog's tribe order, each closed by @STOP and a blank line; only Velka
    // holds the village placed at (1, 1).
    EXPECT_EQ(folder.read("kept.mpp"), "@VELKA\r\n1,1\r\n@STOP\r\n\r\n@ORU\r\n@STOP\r\n\r\n@TAM SEN\r\n@STOP\r\n\r\n"
                                       "@ISHAR\r\n@STOP\r\n\r\n@DUNMO\r\n@STOP\r\n\r\n@KAEL\r\n@STOP\r\n\r\n"
                                       "@BRIN\r\n@STOP\r\n\r\n@HETHRA\r\n@STOP\r\n\r\n");
    EXPECT_EQ(state.document.filePath(), folder.path("m.mp"));
}

TEST_F(FileCommandsTest, AReadOnlyMapIsSavedUnderANewName)
{
    struct ReadOnlyCase {
        const char* what;
        bool boxChecked;
        bool attribute;
    };
    // Read-only comes from the dialog's box, from the file's attribute, or from neither.
    const ReadOnlyCase cases[] = {{"writable", false, false}, {"box checked", true, false}, {"attribute", false, true}};
    for (const ReadOnlyCase& c : cases) {
        const QString path = writeMap("m.mp", 16, 16);
        platform = {};
        // Stands in for the file system's read-only attribute of this path.
        platform.readOnlyFiles[path] = c.attribute;
        platform.fileDialogReplies = {Chosen(path, c.boxChecked)};
        RunOpen(state, platform);
        EXPECT_EQ(state.document.readOnly(), c.boxChecked || c.attribute) << c.what;
    }

    // The last map came from a read-only file: Save asks for a name, and the
    // map stays read-only after it.
    state.document.markUnsaved();
    // writeMap put a village in the file, so Save asks no question before writing.
    platform.fileDialogReplies = {Chosen(folder.path("copy.mp"))};
    EXPECT_TRUE(RunSave(state, platform));
    EXPECT_EQ(platform.fileDialogs.back().mode, FileDialogMode::Save);
    EXPECT_EQ(state.document.filePath(), folder.path("copy.mp"));
    EXPECT_TRUE(state.document.readOnly());
    EXPECT_TRUE(folder.exists("copy.mpp"));

    // Cancelling the save dialog makes Save fail; three dialogs were shown: Open, the first Save
    // and this one.
    platform.fileDialogReplies = {FileDialogResult{}};
    state.document.markUnsaved();
    EXPECT_FALSE(RunSave(state, platform));
    EXPECT_EQ(platform.fileDialogs.size(), 3u);
}

TEST_F(FileCommandsTest, OpeningAnIncompleteOrTooLargeMapKeepsTheOpenMapAndItsChanges)
{
    struct RefusedCase {
        const char* what;
        QByteArray file;
        QString said;  // what the message says besides the file's name
    };
    // The first case keeps only 100 bytes of a 20 x 20 map file, far fewer than its 6 + 1200.
    const RefusedCase cases[] = {
        {"incomplete", EncodeMapFile(MapGrid(20, 20, OceanTile)).first(100), "shorter than the map"},
        // The header alone: 432 MB of layers it promises are never read or allocated.
        {"too large", QByteArray::fromHex("e02ee02e0400"), "12000 x 12000 cells (144000000 cells)"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh editor per case, with its catalog set again.
        state = EditorState{};
        state.loaded.catalog = testing::TribeCatalog();
        platform = {};
        newMap("16", "16");
        testing::SetUpMap(state, [](MapGrid&, VillageList& villages) { villages = {{1, 1, 1}}; });
        const MapGrid beforeGrid = state.document.grid();
        const VillageList beforeVillages = state.document.villages();
        const QString beforePath = state.document.filePath();
        folder.write("refused.mp", c.file);

        // No is answered to the unsaved question; the refusal only comes after the file is read.
        platform.messageReplies = {MessageReply::No};
        platform.fileDialogReplies = {Chosen(folder.path("refused.mp"))};
        RunOpen(state, platform);

        // The refusal names the file in native separators, and the unsaved map stays as it was.
        EXPECT_EQ(platform.messageTitles(), (QStringList{UnsavedTitle, "The map could not be opened"}));
        EXPECT_TRUE(platform.messages.back().text.contains(QDir::toNativeSeparators(folder.path("refused.mp"))));
        EXPECT_TRUE(platform.messages.back().text.contains(c.said)) << platform.messages.back().text.toStdString();
        EXPECT_EQ(state.document.grid(), beforeGrid);
        EXPECT_EQ(state.document.villages(), beforeVillages);
        EXPECT_EQ(state.document.filePath(), beforePath);
        EXPECT_TRUE(state.document.dirty());
    }
}

TEST_F(FileCommandsTest, OpenTellsOnceOfVillageLinesItDropsAndThatSaveLeavesThemOut)
{
    // A map with no villages, so every village on the grid comes from the file below.
    folder.write("m.mp", EncodeMapFile(MapGrid(20, 16, OceanTile)));
    folder.write("m.mpp", "@ORU\r\n1,2\r\n70000,1\r\n12\r\n@STOP\r\n@NOBODY\r\n3,3\r\n@STOP\r\n");
    platform.fileDialogReplies = {Chosen(folder.path("m.mp"))};
    RunOpen(state, platform);

    EXPECT_EQ(state.document.villages(), (VillageList{{2, 1, 2}}));
    ASSERT_EQ(platform.messages.size(), 1u);
    const auto& message = platform.messages[0];
    EXPECT_EQ(message.title, "Some villages could not be read");
    EXPECT_EQ(message.icon, MessageIcon::Information);
    EXPECT_TRUE(message.text.contains(QDir::toNativeSeparators(folder.path("m.mpp"))));
    EXPECT_TRUE(message.text.contains("Saving the map will leave them out."));
    // The dropped lines are listed once, by their 1-based line numbers in the village file.
    EXPECT_TRUE(message.text.endsWith("4 lines give no village: 3, 4, 6, 7.")) << message.text.toStdString();
}

TEST_F(FileCommandsTest, EscapeInTheSizeDialogLeavesTheMapAndItsChanges)
{
    newMap("20", "16");
    testing::SetUpMap(state, [](MapGrid& grid, VillageList&) { grid.at(3, 3) = Tile{.terrain = 2}; });
    const MapGrid beforeGrid = state.document.grid();
    const QString beforePath = state.document.filePath();
    platform.messageReplies = {MessageReply::No};
    // The size dialog is cancelled after No dropped the changes, yet the map stays as it was.
    platform.cancelMapSize = true;
    RunNew(state, platform);

    EXPECT_EQ(state.document.grid(), beforeGrid);
    EXPECT_TRUE(state.document.dirty());
    EXPECT_EQ(state.document.filePath(), beforePath);
    // The setup's size reply was used up, and the cancelled dialog took none.
    EXPECT_TRUE(platform.mapSizeReplies.empty());

    // Before any map: no map is made.
    EditorState empty;
    platform.cancelMapSize = true;
    RunNew(empty, platform);
    EXPECT_TRUE(empty.document.empty());
    EXPECT_FALSE(empty.document.dirty());
}

TEST_F(FileCommandsTest, AMapNamedOutsideTheDialogGoesThroughTheQuestion)
{
    const QString path = writeMap("named.mp", 20, 16);
    struct Flow {
        const char* what;
        QString path;
        MessageReply reply;
        QStringList titles;
        bool opened;
    };
    // A missing file is refused before the question is asked, which is why its title list holds
    // only the refusal.
    const Flow flows[] = {
        {"cancel", path, MessageReply::Cancel, {UnsavedTitle}, false},
        {"no", path, MessageReply::No, {UnsavedTitle}, true},
        {"missing", folder.path("gone.mp"), MessageReply::No, {"The map could not be opened"}, false},
    };
    for (const Flow& flow : flows) {
        platform = {};
        state = {};
        state.loaded.catalog = testing::TribeCatalog();
        newMap("16", "16");
        platform.messageReplies = {flow.reply};
        EXPECT_EQ(OpenNamedMapFile(state, platform, flow.path), flow.opened) << flow.what;
        EXPECT_EQ(platform.messageTitles(), flow.titles) << flow.what;
        EXPECT_EQ(state.mapWidth(), flow.opened ? 20 : 16) << flow.what;
        EXPECT_EQ(state.document.dirty(), !flow.opened) << flow.what;
        EXPECT_TRUE(platform.fileDialogs.empty()) << flow.what;
    }
    // Only the last flow's message, about the missing file, is checked word for word.
    EXPECT_EQ(platform.messages.back().text,
              "The file " + QDir::toNativeSeparators(folder.path("gone.mp")) + " does not exist.");
}

TEST_F(FileCommandsTest, TheStatusBarSaysWhatWasSavedAndWhenSaveWillAskForAName)
{
    const QString path = writeMap("island.mp", 16, 16);
    // The file's attribute alone makes the opened map read-only and puts a note in the status bar.
    platform.readOnlyFiles[path] = true;
    EXPECT_TRUE(OpenNamedMapFile(state, platform, path));
    EXPECT_EQ(platform.statusNotes, QStringList{"Read-only: Save will ask for a new name"});

    platform.fileDialogReplies = {Chosen(folder.path("copy.mp"))};
    EXPECT_TRUE(RunSave(state, platform));
    // A saved map with villages writes both files, and the note names both.
    EXPECT_EQ(platform.statusNotes.back(), "Saved copy.mp and copy.mpp");

    // A map without villages: random villages leave the village file unwritten.
    struct Save {
        MessageReply randomVillages;
        const char* name;
        const char* note;
    };
    // Yes to random villages writes only the map file, so the note names that file alone.
    const Save saves[] = {
        {MessageReply::Yes, "bare.mp", "Saved bare.mp"},
        {MessageReply::No, "empty.mp", "Saved empty.mp and empty.mpp"},
    };
    for (const Save& save : saves) {
        newMap("16", "16");
        platform.messageReplies = {save.randomVillages};
        platform.fileDialogReplies = {Chosen(folder.path(save.name))};
        EXPECT_TRUE(RunSave(state, platform)) << save.name;
        EXPECT_EQ(platform.statusNotes.back(), save.note);
        // The village file exists only when No asked for empty sections.
        EXPECT_EQ(folder.exists(QString(save.name) + "p"), save.randomVillages == MessageReply::No) << save.name;
    }
}

}  // namespace
}  // namespace arvenna

namespace arvenna {
namespace {

TEST_F(FileCommandsTest, OpenOffersBothPairsOfASaveThatWasStoppedPartWay)
{
    const QByteArray oldMap = EncodeMapFile(MapGrid(16, 16, OceanTile));
    const QByteArray newMap = EncodeMapFile(MapGrid(20, 16, Tile{.terrain = 3}));
    const QByteArray oldVillages = "@VELKA\r\n1,1\r\n@STOP\r\n";
    const QByteArray newVillages = "@ORU\r\n1,2\r\n@STOP\r\n";
    struct Answer {
        int button;
        int width;  // of the map opened, 0 when none is
        VillageList villages;
    };
    // Button 0 keeps the newer pair (the 20-wide map and Oru at (1, 2)), 1 the older pair (16
    // wide, Velka at (1, 1)), and 2 cancels, opening nothing.
    for (const Answer& answer : {Answer{0, 20, {{2, 1, 2}}}, Answer{1, 16, {{1, 1, 1}}}, Answer{2, 0, {}}}) {
        SCOPED_TRACE(answer.button);
        // Killed after the village file took its name, before the map did.
        folder.write("m.mp", oldMap);
        folder.write("m.mpp", newVillages);
        folder.write("m.mp.ready-5e", newMap);
        folder.write("m.mpp.old-5e", oldVillages);
        // An empty document reports width 0, so a cancelled choice shows up as no map opened.
        state.document = MapDocument();
        platform.choices.clear();
        platform.choiceReplies = {answer.button};
        platform.fileDialogReplies = {Chosen(folder.path("m.mp"))};
        RunOpen(state, platform);

        ASSERT_EQ(platform.choices.size(), 1u);
        EXPECT_EQ(platform.choices[0].title, "A save did not finish");
        EXPECT_EQ(platform.choices[0].buttons, (QStringList{"Keep the newer pair", "Keep the older pair", "Cancel"}));
        EXPECT_TRUE(platform.choices[0].text.startsWith("A save of " + QDir::toNativeSeparators(folder.path("m.mp"))));
        EXPECT_EQ(state.document.width(), answer.width);
        EXPECT_EQ(state.document.villages(), answer.villages);
        // After a pair is kept, only m.mp and m.mpp remain; the leftover files are gone.
        const QStringList left = QDir(folder.path("")).entryList(QDir::Files);
        if (answer.width == 0) {
            EXPECT_EQ(left.size(), 4) << "a cancel changes nothing";
            continue;
        }
        EXPECT_EQ(left, (QStringList{"m.mp", "m.mpp"}));
        // The kept m.mp holds the pair that was chosen.
        EXPECT_EQ(folder.read("m.mp"), answer.width == 20 ? newMap : oldMap);
    }
}

TEST_F(FileCommandsTest, OpenRemovesWhatSavesKilledBeforeTheirReadyStepLeft)
{
    // The 20 x 16 map and its villages make a complete pair that opens normally.
    writeMap("m.mp", 20, 16);
    const QStringList killed = {"m.mp.saving-1a", "m.mpp.saving-1a", "m.mpp.old-2b"};
    // Each leftover is aged by ten minutes, so Open counts it as abandoned.
    for (const QString& name : killed) {
        folder.write(name, QByteArray(1000, 'x'));
        QFile file(folder.path(name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-600), QFileDevice::FileModificationTime));
    }
    // Written just now, this one could still be in use, so Open must leave it.
    folder.write("m.mp.saving-3c", "a save another editor is writing now");
    platform.fileDialogReplies = {Chosen(folder.path("m.mp"))};
    RunOpen(state, platform);
    EXPECT_EQ(state.document.width(), 20);
    // The three aged leftovers are gone and the fresh one stays, beside the pair that opened.
    EXPECT_EQ(QDir(folder.path("")).entryList(QDir::Files), (QStringList{"m.mp", "m.mp.saving-3c", "m.mpp"}));
}

TEST_F(FileCommandsTest, OpenSaveReopenShowsTheSameVillages)
{
    folder.write("m.mp", EncodeMapFile(MapGrid(20, 16, testing::PlainsTile)));
    // (4, 4) shows the later Velka; written tribe by tribe, Oru would come last.
    folder.write("m.mpp", "@ORU\r\n4,4\r\n6,6\r\n@STOP\r\n@VELKA\r\n4,4\r\n6,6\r\n@STOP\r\n@ORU\r\n6,6\r\n30,1\r\n");
    // The file names (4, 4) twice and (6, 6) three times; the last entry for a cell is the one
    // shown.
    platform.fileDialogReplies = {Chosen(folder.path("m.mp"))};
    RunOpen(state, platform);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "Some cells have more than one village");
    EXPECT_TRUE(platform.messages[0].text.endsWith("2 cells of the map are named by more than one entry."));

    // The village shown on (6, 6) is removed; the entries it hid go with it.
    state.document.beginEdit(EditKind::Village);
    state.document.removeVillage(6, 6);
    state.document.endEdit();
    // Villages exist and the file has a path, so Save asks nothing.
    ASSERT_TRUE(RunSave(state, platform));
    platform.messages.clear();
    platform.fileDialogReplies = {Chosen(folder.path("m.mp"))};
    RunOpen(state, platform);
    EXPECT_TRUE(platform.messages.empty());
    // On reopening only the two shown villages remain, so the hidden Oru entry at (4, 4) was not
    // written, and no cell is named twice.
    EXPECT_EQ(state.document.villages(), (VillageList{{1, 4, 4}, {2, 30, 1}}));
    EXPECT_EQ(state.document.grid().at(4, 4).tribe, 1);
    EXPECT_EQ(state.document.grid().at(6, 6).tribe, 0);
}

}  // namespace
}  // namespace arvenna

// Work another editor or program saved is never replaced without a question.
#include "commands/FileCommands.h"

#include "files/MapFileFormat.h"
#include "support/EditorFixture.h"
#include "support/MapFolder.h"
#include "support/ScriptedPlatform.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace arvenna {
namespace {

// Their map is a 20 x 16 plains grid. It differs in size and content from the 16 x 16 ocean map
// that the fixture opens.
const QByteArray TheirMap = EncodeMapFile(MapGrid(20, 16, testing::PlainsTile));
const QByteArray TheirVillages = "@ORU\r\n1,2\r\n@STOP\r\n";

// Builds a file dialog reply that was not cancelled, chose the given path and did not tick
// read-only.
FileDialogResult Chosen(const QString& path)
{
    return {.cancelled = false, .path = path, .readOnlyChecked = false};
}

class ChangedOnDisk : public ::testing::Test {
protected:
    // Writes a map and village pair, opens it, and paints one cell. This leaves the document dirty
    // with a change of its own to save.
    ChangedOnDisk()
    {
        state.loaded.catalog = testing::TribeCatalog();
        folder.write("m.mp", EncodeMapFile(MapGrid(16, 16, OceanTile)));
        folder.write("m.mpp", "@VELKA\r\n1,1\r\n@STOP\r\n");
        EXPECT_TRUE(OpenMapFile(state, platform, path(), false));
        // An edit of this editor's own.
        state.document.beginEdit(EditKind::Paint);
        state.document.setCellLook(3, 3, testing::PlainsTile);
        state.document.endEdit();
    }
    QString path() const { return folder.path("m.mp"); }
    // Another editor saves its map over the pair, a moment later.
    void otherEditorSaves(const QByteArray& map = TheirMap)
    {
        // The file is removed before it is rewritten, so it is a freshly written file and not an
        // edit of the old one.
        QFile::remove(path());
        folder.write("m.mp", map);
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // The modification time is set five seconds ahead so that it differs from the time seen
        // when the map was opened.
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
        folder.write("m.mpp", TheirVillages);
    }

    EditorState state = testing::NamedEditor();
    testing::ScriptedPlatform platform;
    testing::MapFolder folder;
};

TEST_F(ChangedOnDisk, ASaveOverAPairAnotherEditorSavedAsksFirst)
{
    otherEditorSaves();
    // Replies are indexes into the question's buttons, so 2 is Cancel.
    platform.choiceReplies = {2};  // Cancel
    EXPECT_FALSE(RunSave(state, platform));
    ASSERT_EQ(platform.choices.size(), 1u);
    EXPECT_EQ(platform.choices[0].title, "The map changed on the disk");
    EXPECT_EQ(platform.choices[0].buttons, (QStringList{"Overwrite", "Save As...", "Cancel"}));
    EXPECT_TRUE(platform.choices[0].text.startsWith(QDir::toNativeSeparators(path()) + " and "
                                                    + QDir::toNativeSeparators(folder.path("m.mpp"))
                                                    + " were changed on the disk"));
    // A cancelled save leaves both of their files unchanged and keeps the document dirty.
    EXPECT_EQ(folder.read("m.mp"), TheirMap);
    EXPECT_EQ(folder.read("m.mpp"), TheirVillages);
    EXPECT_TRUE(state.document.dirty());

    // Save As writes elsewhere and leaves their pair.
    platform.choiceReplies = {1};
    platform.fileDialogReplies = {Chosen(folder.path("mine.mp"))};
    EXPECT_TRUE(RunSave(state, platform));
    EXPECT_EQ(folder.read("m.mp"), TheirMap);
    EXPECT_EQ(state.document.filePath(), folder.path("mine.mp"));
    // The painted cell carries over to the file saved under the new name.
    EXPECT_EQ(state.document.grid().at(3, 3), testing::PlainsTile);
    // Save As writes the village file beside the new map.
    EXPECT_TRUE(folder.exists("mine.mpp"));
}

TEST_F(ChangedOnDisk, AVillageFileEditedElsewhereIsNamedAlone)
{
    // Only the village file is changed, so the question names it alone and says "was" instead of
    // "were".
    folder.write("m.mpp", "@VELKA\r\n1,1\r\n2,2\r\n@STOP\r\n");
    platform.choiceReplies = {2};
    EXPECT_FALSE(RunSave(state, platform));
    ASSERT_EQ(platform.choices.size(), 1u);
    EXPECT_TRUE(platform.choices[0].text.startsWith(QDir::toNativeSeparators(folder.path("m.mpp"))
                                                    + " was changed on the disk"));
}

TEST_F(ChangedOnDisk, OverwriteReplacesItAndTheNextSaveAsksNothing)
{
    otherEditorSaves();
    // Reply 0 is Overwrite.
    platform.choiceReplies = {0};
    ASSERT_TRUE(RunSave(state, platform));
    EXPECT_EQ(folder.read("m.mp"), EncodeMapFile(state.document.grid()));
    // Marking the document unsaved forces a second real save over the files this editor has just
    // written.
    state.document.markUnsaved();
    EXPECT_TRUE(RunSave(state, platform));
    // The question count stays at one from the first save, because the disk now holds what this
    // editor wrote.
    EXPECT_EQ(platform.choices.size(), 1u) << "what this editor wrote is what it saw";
}

TEST_F(ChangedOnDisk, AFileOnlyTouchedOrWrittenBackAsItWasAsksNothing)
{
    const QByteArray map = folder.read("m.mp");
    const QByteArray villages = folder.read("m.mpp");
    // The map gets its old bytes back with a new time, and the village file is rewritten
    // unchanged. The same content raises no question even though the file was touched.
    otherEditorSaves(map);
    folder.write("m.mpp", villages);
    EXPECT_TRUE(RunSave(state, platform));
    EXPECT_TRUE(platform.choices.empty());
}

TEST_F(ChangedOnDisk, AStoppedSaveBesideTheMapIsAskedAboutBeforeASaveSweepsItAway)
{
    // Another editor was killed between the renames of its save.
    folder.write("m.mp.ready-5e", TheirMap);
    // These files beside the map look like an unfinished save, and the question is asked before a
    // save can remove them.
    folder.write("m.mpp.old-5e", "@VELKA\r\n1,1\r\n@STOP\r\n");
    platform.choiceReplies = {2};
    EXPECT_FALSE(RunSave(state, platform));
    ASSERT_EQ(platform.choices.size(), 1u);
    EXPECT_TRUE(platform.choices[0].text.startsWith("A save of " + QDir::toNativeSeparators(path())));
    // Cancelling leaves both leftover files in place.
    EXPECT_TRUE(folder.exists("m.mp.ready-5e"));
    EXPECT_TRUE(folder.exists("m.mpp.old-5e"));
}

TEST_F(ChangedOnDisk, AMapForANewNameAsksWhenAFileTookThatNameMeanwhile)
{
    // Opening a name that does not exist asks for a map size, which is answered as 16 x 16.
    platform.mapSizeReplies = {{"16", "16"}};
    ASSERT_TRUE(OpenMapFile(state, platform, folder.path("new.mp"), false));
    // Another program creates the file after the new map was named, so the save must not replace
    // it without asking.
    folder.write("new.mp", TheirMap);
    platform.choiceReplies = {2};
    EXPECT_FALSE(RunSave(state, platform));
    EXPECT_EQ(platform.choices.size(), 1u);
    EXPECT_EQ(folder.read("new.mp"), TheirMap);
}

}  // namespace
}  // namespace arvenna

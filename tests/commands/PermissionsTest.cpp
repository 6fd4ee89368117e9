// Permissions stop nothing for root: these tests skip there, and ctest runs
// them once more as an ordinary user (commands_test_as_user).
#include "commands/FileCommands.h"
#include "files/MapFileFormat.h"
#include "files/SafeFileWrite.h"
#include "support/EditorFixture.h"
#include "support/MapFolder.h"
#include "support/ScriptedPlatform.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace arvenna {
namespace {

const QByteArray OldVillages = "@ORU\r\n1,2\r\n@STOP\r\n";
const QString Denied = QString::fromLocal8Bit(std::strerror(EACCES));
constexpr auto ReadOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;

class Permissions : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Root may write a read-only file or folder, so every expectation of a refusal below would
        // fail under it.
        if (::geteuid() == 0)
            GTEST_SKIP() << "permissions do not stop the superuser; ctest runs this as a user in commands_test_as_user";
        // save() and RunSave hand this catalog on when they write the village file.
        state.loaded.catalog = testing::TribeCatalog();
    }

    // A saved pair and an open map with unsaved changes meant for it.
    void savedPairAndChanges()
    {
        // The disk holds an ocean map and OldVillages while the open map is plains with one
        // village, so any save that got through would change the bytes of both files.
        folder.write("m.mp", EncodeMapFile(MapGrid(16, 16, OceanTile)));
        folder.write("m.mpp", OldVillages);
        state.document.replaceMap(MapGrid(16, 16, testing::PlainsTile), {{1, 3, 3}}, folder.path("m.mp"), false, true);
    }
    // Saves straight to the given path, with no dialog in between, returning whether the pair was
    // written.
    bool save(const QString& path) { return SaveMapFiles(state.document, state.loaded.catalog, platform, path); }

    EditorState state;
    testing::ScriptedPlatform platform;
    testing::MapFolder folder;
};

TEST_F(Permissions, AReadOnlyFileOfThePairIsRefusedBeforeAnythingIsWritten)
{
    struct ReadOnlyCase {
        const char* file;
        const char* title;
    };
    // Each file of the pair is made read-only in turn, and the message title says which of the two
    // was refused.
    for (const ReadOnlyCase c : {ReadOnlyCase{"m.mp", "The map could not be saved"},
                                 ReadOnlyCase{"m.mpp", "The villages could not be saved"}}) {
        SCOPED_TRACE(c.file);
        // The fixture's folder and document are shared by both rounds, so the pair and the changes
        // are written afresh each time.
        savedPairAndChanges();
        const QByteArray oldMap = folder.read("m.mp");
        ASSERT_TRUE(QFile::setPermissions(folder.path(c.file), ReadOnly));
        // Clears the messages of the previous round, so only this save's message is counted.
        platform.messages.clear();

        EXPECT_FALSE(save(folder.path("m.mp")));
        EXPECT_TRUE(state.document.dirty());
        // Exactly one message: the refusal comes before any other question or write.
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].title, c.title);
        EXPECT_TRUE(platform.messages[0].text.contains(QDir::toNativeSeparators(folder.path(c.file))));
        EXPECT_TRUE(platform.messages[0].text.endsWith(Denied)) << platform.messages[0].text.toStdString();
        EXPECT_EQ(folder.read("m.mp"), oldMap);
        EXPECT_EQ(folder.read("m.mpp"), OldVillages);
        EXPECT_EQ(QFile::permissions(folder.path(c.file)) & 0xF0FF, ReadOnly);
        // No temporary or backup file is left beside the pair.
        EXPECT_EQ(QDir(folder.path("")).entryList(QDir::Files), (QStringList{"m.mp", "m.mpp"}));
        // Gives the owner write again, so the next round's folder.write and the folder's removal
        // at the end can work.
        QFile::setPermissions(folder.path(c.file), ReadOnly | QFileDevice::WriteOwner);
    }
}

// The file itself stays writable while the folder is not, so the test expects a save that still
// needs to create entries in the folder to fail.
TEST_F(Permissions, AFolderThatMayNotBeWrittenKeepsTheOlderFile)
{
    folder.write("m.mp", "older map");
    // Owner read and search only: entries can be listed and opened but none created, renamed or
    // removed.
    QFile::setPermissions(folder.path(""), QFile::ReadOwner | QFile::ExeOwner);
    state.document.replaceMap(MapGrid(16, 16, OceanTile), {}, {}, false, false);
    state.document.markUnsaved();
    platform.messageReplies = {MessageReply::No};  // no random villages: a village file too
    EXPECT_FALSE(save(folder.path("m.mp")));
    // Write is restored before the checks, so the folder can be removed afterwards whatever the
    // expectations find.
    QFile::setPermissions(folder.path(""), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(state.document.dirty());
    EXPECT_EQ(folder.read("m.mp"), "older map");
}

// The village file is made write-only, so Open cannot read it; a later save must ask before
// writing over a file whose contents the editor never saw.
TEST_F(Permissions, AVillageFileOpenCouldNotReadIsReplacedOnlyWhenTheUserSaysSo)
{
    folder.write("m.mp", EncodeMapFile(MapGrid(16, 16, testing::PlainsTile)));
    folder.write("m.mpp", OldVillages);
    const auto writeOnly = QFileDevice::WriteOwner;
    // Both answers run on the same files: No leaves the file as it was for the Yes round that
    // follows.
    for (const MessageReply answer : {MessageReply::No, MessageReply::Yes}) {
        SCOPED_TRACE(answer == MessageReply::Yes ? "Yes" : "No");
        ASSERT_TRUE(QFile::setPermissions(folder.path("m.mpp"), writeOnly));
        // A fresh document each round, so the second Open starts with no villages left over.
        state.document = MapDocument();
        platform.messages.clear();
        platform.fileDialogReplies = {{.cancelled = false, .path = folder.path("m.mp")}};
        RunOpen(state, platform);
        ASSERT_EQ(platform.messageTitles(), QStringList{"The villages could not be read"});
        EXPECT_TRUE(state.document.villages().empty());
        // One village edit gives the document unsaved changes for RunSave to write.
        state.document.beginEdit(EditKind::Village);
        state.document.placeVillage(5, 5, 4);
        state.document.endEdit();

        platform.messageReplies = {answer};
        // RunSave reports success only when the user agreed to replace the file.
        EXPECT_EQ(RunSave(state, platform), answer == MessageReply::Yes);
        ASSERT_EQ(platform.messages.size(), 2u);
        EXPECT_EQ(platform.messages[1].title, "Replace the village file?");
        EXPECT_EQ(platform.messages[1].buttons, MessageButtons::YesNo);
        EXPECT_TRUE(platform.messages[1].text.contains(QDir::toNativeSeparators(folder.path("m.mpp"))));
        EXPECT_EQ(state.document.dirty(), answer == MessageReply::No);
        // Read is given back before folder.read, which would otherwise fail to open the file.
        QFile::setPermissions(folder.path("m.mpp"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        EXPECT_EQ(folder.read("m.mpp") == OldVillages, answer == MessageReply::No);
    }
    // Saved once, the file was read: the next save asks nothing.
    EXPECT_TRUE(folder.read("m.mpp").contains("@ISHAR\r\n5,5\r\n"));
    state.document.markUnsaved();
    platform.messages.clear();
    EXPECT_TRUE(RunSave(state, platform));
    EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
}  // namespace arvenna

/*
 * Tests saving and opening a map with its village file, whose name swaps .mp for .mpp, in a
 * temporary folder, with ScriptedPlatform recording each message and answering questions from a
 * scripted list. The fixture's EditorState uses a tribe catalog that turns tribe names in village
 * files into numbers. Saved pairs must read back and re-save byte for byte, later village lines
 * take over cells, and a save without villages asks what to do. Failed saves and opens must keep
 * the state and report the path.
 */
#include "files/MapFiles.h"

#include "files/MapFileFormat.h"
#include "files/VillageFileFormat.h"
#include "files/support/MapFolder.h"
#include "support/ScriptedPlatform.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>

namespace arvenna {
namespace {

class MapFilesTest : public ::testing::Test {
protected:
    MapFilesTest() { state.catalog = testing::TribeCatalog(); }

    void place(int tribe, int x, int y)
    {
        Tile& cell = state.grid.at(x, y);
        cell.tribe = std::uint8_t(tribe);
        // AppendVillage returns the new entry's index, and storing it in the cell links cell and
        // list.
        cell.villageIndex = AppendVillage(state.villages, {std::uint8_t(tribe), std::int16_t(x), std::int16_t(y)});
    }

    // Opens a file the way Open does after its checks.
    bool readBack(EditorState& into, const QString& path)
    {
        into.catalog = state.catalog;
        // ReadVillageFile takes no path, so filePath must be set after the map is read and before
        // the villages; a refused map returns before either.
        if (!ReadMapFile(into, platform, path))
            return false;
        into.filePath = path;
        ReadVillageFile(into, platform);
        return true;
    }

    const testing::ScriptedPlatform::Message* lastMessage() const
    {
        return platform.messages.empty() ? nullptr : &platform.messages.back();
    }

    EditorState state;
    testing::ScriptedPlatform platform;
    testing::MapFolder folder;
};

TEST_F(MapFilesTest, SavedFilesReadBackAndWriteBackByteForByte)
{
    state.grid = MapGrid(20, 16, OceanTile);
    state.grid.at(3, 7) = Tile{.terrain = 2, .kind = ForestedLand, .river = true};
    state.grid.at(19, 15) = Tile{.terrain = 6, .hills = true, .major = 1};
    place(3, 3, 7);
    place(1, 19, 15);
    place(1, 0, 0);
    // This village lies outside the 20×16 map, so it marks no cell.
    AppendVillage(state.villages, {2, 20, 3});  // outside the map, still kept
    state.dirty = true;

    const QString path = folder.path("west.mp");
    ASSERT_TRUE(SaveMapFiles(state, platform, path));
    EXPECT_EQ(state.filePath, path);
    EXPECT_FALSE(state.dirty);
    EXPECT_TRUE(platform.messages.empty());  // villages present: nothing to ask

    EditorState opened;
    ASSERT_TRUE(readBack(opened, path));
    // Encodings are compared rather than grids, since villageIndex values change when the list is
    // reordered on reading.
    EXPECT_EQ(EncodeMapFile(opened.grid), EncodeMapFile(state.grid));
    // The file lists tribe by tribe; every marked cell names its own entry.
    EXPECT_EQ(opened.villages, (VillageList{{1, 19, 15}, {1, 0, 0}, {2, 20, 3}, {3, 3, 7}}));
    // (1, 19, 15) precedes (1, 0, 0) because order within a tribe follows the saved list.
    for (const Village& village : {Village{1, 19, 15}, Village{1, 0, 0}, Village{3, 3, 7}}) {
        const Tile& cell = opened.grid.at(village.x, village.y);
        EXPECT_EQ(cell.tribe, village.tribe);
        EXPECT_EQ(opened.villages.at(cell.villageIndex), village);
    }

    ASSERT_TRUE(SaveMapFiles(opened, platform, folder.path("again.mp")));
    EXPECT_EQ(folder.read("again.mp"), folder.read("west.mp"));
    EXPECT_EQ(folder.read("again.mpp"), folder.read("west.mpp"));
}

TEST_F(MapFilesTest, LaterVillagesTakeOverCellsAndEveryEntryIsKept)
{
    folder.write("m.mp", EncodeMapFile(MapGrid(20, 20, OceanTile)));
    // Three lines under @VELKA read as tribe 1; @ORU starts tribe 2, which also takes the 300
    // lines added below, so the list holds 3 + 1 + 300 = 304.
    QByteArray villages = "@VELKA\r\n4,4\r\n20,0\r\n0,-1\r\n@STOP\r\n@ORU\r\n4,4\r\n";
    // More villages than a byte can count: each cell still names its own entry.
    for (int i = 0; i < 300; ++i)
        villages += QByteArray::number(i % 20) + "," + QByteArray::number(i / 20) + "\r\n";
    folder.write("m.mpp", villages);

    // The village held before must be replaced, not added to.
    state.villages = {{5, 1, 1}};
    ASSERT_TRUE(readBack(state, folder.path("m.mp")));
    ASSERT_EQ(state.villages.size(), 304u);
    EXPECT_EQ(state.villages[1], (Village{1, 20, 0}));
    EXPECT_EQ(state.villages[2], (Village{1, 0, -1}));
    // (4, 4) appears at index 0 under tribe 1, then at 3 and at 88 under tribe 2; i = 84 gives 84
    // % 20 = 4 and 84 / 20 = 4, stored at 4 + 84.
    const Tile& taken = state.grid.at(4, 4);
    EXPECT_EQ(taken.tribe, 2);
    EXPECT_EQ(taken.villageIndex, 88);  // the last of three lines for (4, 4)
    // (19, 14) is i = 299, index 303, well past what a byte can hold.
    EXPECT_EQ(state.grid.at(19, 14).villageIndex, 303);
    EXPECT_EQ(state.grid.at(0, 0).villageIndex, 4);

    // Without a village file the map has none, whatever was there before.
    QFile::remove(folder.path("m.mpp"));
    // filePath still names m.mp, so this reads the now missing m.mpp.
    ReadVillageFile(state, platform);
    EXPECT_TRUE(state.villages.empty());
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(MapFilesTest, WithoutVillagesTheGameMayPlaceThemOrTheFileListsNone)
{
    struct Answer {
        MessageReply reply;
        QByteArray villageFile;
    };
    // A village file left by an earlier save shows whether this save replaces it.
    const QByteArray older = "@VELKA\r\n1,1\r\n@STOP\r\n";
    const Answer answers[] = {
        {MessageReply::Yes, older},  // no village file written: the older one stays
        {MessageReply::No, EncodeVillageFile({}, state.catalog)},
    };
    for (const Answer& answer : answers) {
        folder.write("m.mpp", older);
        state.grid = MapGrid(16, 16, OceanTile);
        state.villages.clear();
        state.dirty = true;
        platform.messages.clear();
        // One reply per pass answers the single question asked when the list is empty.
        platform.messageReplies = {answer.reply};

        EXPECT_TRUE(SaveMapFiles(state, platform, folder.path("m.mp")));
        EXPECT_FALSE(state.dirty);
        EXPECT_EQ(folder.read("m.mpp"), answer.villageFile);
        ASSERT_EQ(platform.messages.size(), 1u);
        const auto& question = platform.messages[0];
        EXPECT_EQ(question.text, "You have not placed any villages. Do you want to have random located villages?");
        EXPECT_EQ(question.title, "Question");
        EXPECT_EQ(question.buttons, MessageButtons::YesNo);
        EXPECT_EQ(question.icon, MessageIcon::None);
    }
    // After the last pass, which answered No, the file is the empty list's encoding, which still
    // has 24 CRLF-ended lines.
    EXPECT_EQ(folder.read("m.mpp").count("\r\n"), 24);
}

TEST_F(MapFilesTest, SavingOverALongerFileLeavesExactlyTheNewMap)
{
    folder.write("m.mp", QByteArray(5000, 'x'));
    state.grid = MapGrid(16, 16, OceanTile);
    place(1, 2, 2);
    ASSERT_TRUE(SaveMapFiles(state, platform, folder.path("m.mp")));
    // 6 + 3×16×16 = 774 bytes: nothing of the 5000-byte file's tail remains.
    EXPECT_EQ(folder.read("m.mp").size(), 6 + 3 * 16 * 16);
}

TEST_F(MapFilesTest, AFailedSaveIsReportedAndTheMapStaysUnsaved)
{
    // plain is a file where a folder is expected, taken.mp a folder under the map's name, and
    // villages.mpp a folder under the village file's name, so for that map only the villages fail.
    folder.write("plain", "not a folder");
    QDir(folder.path("")).mkdir("taken.mp");
    folder.write("villages.mp", "older map");
    QDir(folder.path("")).mkdir("villages.mpp");
    struct Failure {
        const char* how;
        QString mapPath;
        QString reportedPath;
        QString title;
    };
    const Failure failures[] = {
        {"folder is a file", folder.path("plain/m.mp"), folder.path("plain/m.mp"), "The map could not be saved"},
        {"a folder holds the name", folder.path("taken.mp"), folder.path("taken.mp"), "The map could not be saved"},
        {"a folder holds the village file's name", folder.path("villages.mp"), folder.path("villages.mpp"),
         "The villages could not be saved"},
    };
    state.grid = MapGrid(16, 16, OceanTile);
    place(1, 2, 2);
    for (const Failure& failure : failures) {
        state.dirty = true;
        state.filePath = folder.path("before.mp");
        platform.messages.clear();

        EXPECT_FALSE(SaveMapFiles(state, platform, failure.mapPath)) << failure.how;
        EXPECT_TRUE(state.dirty) << failure.how;
        // Only map failures must leave filePath alone; the village case is checked after the loop.
        if (failure.title == "The map could not be saved") {
            EXPECT_EQ(state.filePath, folder.path("before.mp")) << failure.how;
        }
        ASSERT_EQ(platform.messages.size(), 1u) << failure.how;
        EXPECT_EQ(platform.messages[0].title, failure.title) << failure.how;
        EXPECT_EQ(platform.messages[0].icon, MessageIcon::Error);
        // Each message must name the failing path in native form, which is the village file in the
        // third case.
        EXPECT_TRUE(platform.messages[0].text.contains(QDir::toNativeSeparators(failure.reportedPath)))
            << platform.messages[0].text.toStdString();
    }
    // Only the map whose village file failed was written, and then kept its new name.
    EXPECT_EQ(state.filePath, folder.path("villages.mp"));
    EXPECT_EQ(folder.read("villages.mp"), EncodeMapFile(state.grid));
}

TEST_F(MapFilesTest, AFolderThatMayNotBeWrittenKeepsTheOlderFile)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop the superuser";
    folder.write("m.mp", "older map");
    // The owner may read and search the folder but not add or rename entries in it, so the save
    // must fail with the old bytes in place.
    QFile::setPermissions(folder.path(""), QFile::ReadOwner | QFile::ExeOwner);
    state.grid = MapGrid(16, 16, OceanTile);
    state.dirty = true;
    EXPECT_FALSE(SaveMapFiles(state, platform, folder.path("m.mp")));
    // Write permission comes back before the checks so the folder can be changed again afterwards.
    QFile::setPermissions(folder.path(""), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(state.dirty);
    EXPECT_EQ(folder.read("m.mp"), "older map");
}

TEST_F(MapFilesTest, AMapFileThatIsNotWholeIsRefusedAndTheOpenMapStays)
{
    state.grid = MapGrid(17, 18, OceanTile);
    place(2, 1, 1);
    const MapGrid before = state.grid;

    // A 20×20 map cut to 6 + 399 bytes lacks its last terrain byte.
    QByteArray truncated = EncodeMapFile(MapGrid(20, 20, OceanTile)).first(6 + 399);
    folder.write("short.mp", truncated);
    // Header width 0, height 16, followed by 48 terrain bytes.
    folder.write("nosize.mp", QByteArray::fromHex("000010000400") + QByteArray(48, '\x19'));
    QDir(folder.path("")).mkdir("folder.mp");
    for (const QString name : {"short.mp", "nosize.mp", "folder.mp", "missing.mp"}) {
        platform.messages.clear();
        EXPECT_FALSE(ReadMapFile(state, platform, folder.path(name))) << name.toStdString();
        // Each refusal leaves the open grid exactly as it was and gives one message naming the
        // file.
        EXPECT_EQ(state.grid, before);
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].title, "The map could not be opened");
        EXPECT_TRUE(platform.messages[0].text.contains(QDir::toNativeSeparators(folder.path(name))));
    }
}

}  // namespace
}  // namespace arvenna

/*
 * Tests the map and village file pair below the commands: SaveMapFiles writes both through a
 * replaceable file-writing layer, LoadMapFiles and ReadMapFile read them into a LoadedMap with a
 * list of FileProblems, and ReportFileProblem turns a problem into a message. A failed write, a
 * full disk or a missing folder must leave the older pair as it was and the document unsaved. A
 * short or oversized map file is refused, while unreadable village lines, doubled cells or running
 * out of memory only become problems.
 */
#include "files/MapFiles.h"

#include "commands/FileCommands.h"
#include "files/MapFileFormat.h"
#include "files/VillageFileFormat.h"
#include "files/support/FailingFileWriting.h"
#include "support/AddressSpaceLimit.h"
#include "support/EditorFixture.h"
#include "support/MapFolder.h"
#include "support/ScriptedPlatform.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace arvenna {
namespace {

class MapFilesTest : public ::testing::Test {
protected:
    MapFilesTest() { state.loaded.catalog = testing::TribeCatalog(); }

    // Adds a village through the setup helper, outside the undo history.
    void place(int tribe, int x, int y)
    {
        testing::SetUpMap(state, [=](MapGrid&, VillageList& villages) {
            villages.push_back({std::uint8_t(tribe), std::int16_t(x), std::int16_t(y)});
        });
    }
    void setCell(int x, int y, Tile tile)
    {
        testing::SetUpMap(state, [=](MapGrid& grid, VillageList&) { grid.at(x, y) = tile; });
    }

    // Saves with the real file writing; the full-disk test passes its own writer instead.
    bool save(const QString& path) { return SaveMapFiles(state.document, state.loaded.catalog, platform, path); }

    // Opens a file the way Open does after its checks.
    bool readBack(MapDocument& into, const QString& path)
    {
        // A missing grid means the map was refused; problems are kept either way.
        LoadedMap loaded = LoadMapFiles(path, state.loaded.catalog);
        problems = loaded.problems;
        if (!loaded.grid)
            return false;
        into.replaceMap(std::move(*loaded.grid), std::move(loaded.villages), path, false, false);
        return true;
    }

    const testing::ScriptedPlatform::Message* lastMessage() const
    {
        return platform.messages.empty() ? nullptr : &platform.messages.back();
    }

    EditorState state;
    testing::ScriptedPlatform platform;
    testing::MapFolder folder;
    // Filled by readBack so a test can check what the last read ran into.
    std::vector<FileProblem> problems;  // what the last readBack met
};

TEST_F(MapFilesTest, SavedFilesReadBackAndWriteBackByteForByte)
{
    state.document.replaceMap(MapGrid(20, 16, OceanTile), {}, {}, false, false);
    setCell(3, 7, Tile{.terrain = 2, .kind = ForestedLand, .river = true});
    setCell(19, 15, Tile{.terrain = 6, .hills = true, .major = 1});
    place(3, 3, 7);
    place(1, 19, 15);
    place(1, 0, 0);
    // x 20 lies just past a 20-wide map's last column, 19.
    place(2, 20, 3);  // outside the map, still kept
    state.document.markUnsaved();

    const QString path = folder.path("west.mp");
    ASSERT_TRUE(save(path));
    EXPECT_EQ(state.document.filePath(), path);
    EXPECT_FALSE(state.document.dirty());
    EXPECT_TRUE(platform.messages.empty());  // villages present: nothing to ask

    MapDocument opened;
    ASSERT_TRUE(readBack(opened, path));
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(EncodeMapFile(opened.grid()), EncodeMapFile(state.document.grid()));
    // The file lists tribe by tribe; every marked cell names its own entry.
    EXPECT_EQ(opened.villages(), (VillageList{{1, 19, 15}, {1, 0, 0}, {2, 20, 3}, {3, 3, 7}}));
    for (const Village& village : {Village{1, 19, 15}, Village{1, 0, 0}, Village{3, 3, 7}}) {
        EXPECT_EQ(opened.grid().at(village.x, village.y).tribe, village.tribe);
        // Each village on the map is found through its own index in the list.
        EXPECT_EQ(opened.villages().at(opened.villageIndexAt(village.x, village.y)), village);
    }

    // Saving what was read must give the same bytes, so reading and writing agree.
    ASSERT_TRUE(SaveMapFiles(opened, state.loaded.catalog, platform, folder.path("again.mp")));
    EXPECT_EQ(folder.read("again.mp"), folder.read("west.mp"));
    EXPECT_EQ(folder.read("again.mpp"), folder.read("west.mpp"));
}

TEST_F(MapFilesTest, LaterVillagesTakeOverCellsAndEveryEntryIsKept)
{
    folder.write("m.mp", EncodeMapFile(MapGrid(20, 20, OceanTile)));
    QByteArray villages = "@VELKA\r\n4,4\r\n20,0\r\n0,-1\r\n@STOP\r\n@ORU\r\n4,4\r\n";
    // More villages than a byte can count: each cell still names its own entry.
    for (int i = 0; i < 300; ++i)
        villages += QByteArray::number(i % 20) + "," + QByteArray::number(i / 20) + "\r\n";
    // Entries 0 to 2 are Velka's, 3 is Oru's (4, 4), and loop line i becomes entry 4 + i at (i %
    // 20, i / 20), 304 in all; the missing closing @STOP still reads.
    folder.write("m.mpp", villages);

    MapDocument& document = state.document;
    ASSERT_TRUE(readBack(document, folder.path("m.mp")));
    ASSERT_EQ(document.villages().size(), 304u);
    EXPECT_EQ(document.villages()[1], (Village{1, 20, 0}));
    EXPECT_EQ(document.villages()[2], (Village{1, 0, -1}));
    EXPECT_EQ(document.grid().at(4, 4).tribe, 2);
    EXPECT_EQ(document.villageIndexAt(4, 4), 88);  // the last of three lines for (4, 4)
    EXPECT_EQ(document.villageIndexAt(19, 14), 303);
    EXPECT_EQ(document.villageIndexAt(0, 0), 4);
    // Said once at Open: only (4, 4) has more than one entry.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].kind, FileProblem::Kind::CellsNamedTwice);
    EXPECT_EQ(problems[0].reason, "1 cell of the map is named by more than one entry.");

    // Without a village file the map has none, whatever was there before.
    QFile::remove(folder.path("m.mpp"));
    LoadedMap map;
    map.grid = MapGrid(20, 20, OceanTile);
    map.villages = {{5, 1, 1}};
    // The map's name is given and the missing .mpp beside it is read as no villages.
    ReadVillageFile(map, folder.path("m.mp"), state.loaded.catalog);
    EXPECT_TRUE(map.villages.empty());
    EXPECT_TRUE(map.problems.empty());
}

TEST_F(MapFilesTest, WithoutVillagesTheGameMayPlaceThemOrTheFileListsNone)
{
    struct Answer {
        MessageReply reply;
        QByteArray villageFile;
    };
    const QByteArray older = "@VELKA\r\n1,1\r\n@STOP\r\n";
    // Yes lets the game place villages, so no village file is written; No writes one with only
    // empty sections.
    const Answer answers[] = {
        {MessageReply::Yes, older},  // no village file written: the older one stays
        {MessageReply::No, EncodeVillageFile({}, state.loaded.catalog)},
    };
    for (const Answer& answer : answers) {
        folder.write("m.mpp", older);
        state.document.replaceMap(MapGrid(16, 16, OceanTile), {}, {}, false, true);
        platform.messages.clear();
        platform.messageReplies = {answer.reply};

        EXPECT_TRUE(save(folder.path("m.mp")));
        EXPECT_FALSE(state.document.dirty());
        EXPECT_EQ(folder.read("m.mpp"), answer.villageFile);
        ASSERT_EQ(platform.messages.size(), 1u);
        const auto& question = platform.messages[0];
        EXPECT_EQ(question.text, "You have not placed any villages. Do you want to have random located villages?");
        EXPECT_EQ(question.title, "Question");
        EXPECT_EQ(question.buttons, MessageButtons::YesNo);
        EXPECT_EQ(question.icon, MessageIcon::None);
    }
    // Each of the eight tribe sections takes three line ends (name, @STOP, blank line): 24.
    EXPECT_EQ(folder.read("m.mpp").count("\r\n"), 24);
}

TEST_F(MapFilesTest, SavingOverALongerFileLeavesExactlyTheNewMap)
{
    folder.write("m.mp", QByteArray(5000, 'x'));
    state.document.replaceMap(MapGrid(16, 16, OceanTile), {}, {}, false, false);
    place(1, 2, 2);
    ASSERT_TRUE(save(folder.path("m.mp")));
    // The new file is 6 + 3 x 16 x 16 = 774 bytes, with nothing left of the old 5000.
    EXPECT_EQ(folder.read("m.mp").size(), 6 + 3 * 16 * 16);
}

TEST_F(MapFilesTest, AFailedSaveIsReportedAndTheMapStaysUnsaved)
{
    // Used as a folder name, a plain file makes the map path unreachable.
    folder.write("plain", "not a folder");
    QDir(folder.path("")).mkdir("taken.mp");
    folder.write("villages.mp", "older map");
    // A folder holding the .mpp name lets only the village file fail.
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
    state.document.replaceMap(MapGrid(16, 16, OceanTile), {}, {}, false, false);
    place(1, 2, 2);
    for (const Failure& failure : failures) {
        // Gives the map an earlier path and marks it unsaved before each try.
        testing::SetUpFile(state, folder.path("before.mp"), false, true);
        platform.messages.clear();

        EXPECT_FALSE(save(failure.mapPath)) << failure.how;
        EXPECT_TRUE(state.document.dirty()) << failure.how;
        EXPECT_EQ(state.document.filePath(), folder.path("before.mp")) << failure.how;
        ASSERT_EQ(platform.messages.size(), 1u) << failure.how;
        EXPECT_EQ(platform.messages[0].title, failure.title) << failure.how;
        EXPECT_EQ(platform.messages[0].icon, MessageIcon::Error);
        EXPECT_TRUE(platform.messages[0].text.contains(QDir::toNativeSeparators(failure.reportedPath)))
            << platform.messages[0].text.toStdString();
    }
    // The map whose village file failed was not written either.
    EXPECT_EQ(folder.read("villages.mp"), "older map");
}

TEST_F(MapFilesTest, AVillageFileLargerThanTheMemoryIsAProblemNotAnAbort)
{
    // The limit test needs an address-space limit that the sanitizer runtime already exceeds.
    if (testing::AddressSanitizerBuild())
        GTEST_SKIP() << "the address sanitizer reserves more address space than any such limit";
    folder.write("m.mp", EncodeMapFile(MapGrid(16, 16, OceanTile)));
    {
        // 3 GB of nothing, which takes no room on the disk.
        QFile villages(folder.path("m.mpp"));
        ASSERT_TRUE(villages.open(QIODevice::WriteOnly) && villages.resize(3LL << 30));
    }
    const QString path = folder.path("m.mp");
    const TerrainCatalog& catalog = state.loaded.catalog;
    // Runs the load under a 1 GB address-space limit and returns 0 on success, 1 if the map was
    // lost or the problems or villages are wrong, 2 if the problem is of another kind.
    const int status = testing::WithAddressSpaceLimit(1LL << 30, [&] {
        const LoadedMap map = LoadMapFiles(path, catalog);
        if (!map.grid || map.problems.size() != 1 || !map.villages.empty())
            return 1;
        const FileProblem& problem = map.problems[0];
        return problem.kind == FileProblem::Kind::VillagesUnreadable && problem.reason.contains("memory ran out") ? 0
                                                                                                                  : 2;
    });
    EXPECT_EQ(status, 0);
}

TEST_F(MapFilesTest, AMapFileThatIsNotWholeIsRefusedWithAMessageNamingIt)
{
    // 405 bytes, short of the 6 + 3 x 400 = 1206 a 20 x 20 map takes.
    QByteArray truncated = EncodeMapFile(MapGrid(20, 20, OceanTile)).first(6 + 399);
    folder.write("short.mp", truncated);
    folder.write("nosize.mp", QByteArray::fromHex("000010000400") + QByteArray(48, '\x19'));
    QDir(folder.path("")).mkdir("folder.mp");
    // A short file, a bad header, a folder and a missing name each give one problem naming the
    // path.
    for (const QString name : {"short.mp", "nosize.mp", "folder.mp", "missing.mp"}) {
        platform.messages.clear();
        const LoadedMap map = ReadMapFile(folder.path(name));
        EXPECT_FALSE(map.grid) << name.toStdString();
        ASSERT_EQ(map.problems.size(), 1u);
        ReportFileProblem(platform, map.problems[0]);
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].title, "The map could not be opened");
        EXPECT_TRUE(platform.messages[0].text.contains(QDir::toNativeSeparators(folder.path(name))));
    }
}

TEST_F(MapFilesTest, ASaveThatMeetsAFullDiskKeepsTheOldPairAndStaysUnsaved)
{
    state.document.replaceMap(MapGrid(16, 16, OceanTile), {}, {}, false, false);
    place(1, 2, 2);
    ASSERT_TRUE(save(folder.path("m.mp")));
    const QByteArray oldMap = folder.read("m.mp");
    const QByteArray oldVillages = folder.read("m.mpp");
    testing::SetUpMap(state, [](MapGrid& grid, VillageList& villages) {
        grid.at(0, 0) = Tile{.terrain = 5};
        villages.push_back({3, 4, 4});
    });
    // The changed map is unsaved at m.mp, so each save below targets the pair written above.
    testing::SetUpFile(state, folder.path("m.mp"), false, true);
    const qsizetype mapSize = EncodeMapFile(state.document.grid()).size();
    const qsizetype villageSize = EncodeVillageFile(state.document.villages(), state.loaded.catalog).size();

    struct DiskFullCase {
        const char* what;
        QString file;
        qsizetype byte;
        QString title;
    };
    // Writing fails at the first, middle and last byte of each file in turn.
    const DiskFullCase cases[] = {
        {"map, first byte", folder.path("m.mp"), 0, "The map could not be saved"},
        {"map, middle", folder.path("m.mp"), mapSize / 2, "The map could not be saved"},
        {"map, last byte", folder.path("m.mp"), mapSize - 1, "The map could not be saved"},
        {"villages, first byte", folder.path("m.mpp"), 0, "The villages could not be saved"},
        {"villages, middle", folder.path("m.mpp"), villageSize / 2, "The villages could not be saved"},
        {"villages, last byte", folder.path("m.mpp"), villageSize - 1, "The villages could not be saved"},
    };
    for (const DiskFullCase& c : cases) {
        SCOPED_TRACE(c.what);
        platform.messages.clear();
        testing::FailingFileWriting files;
        files.failWriting(c.file, c.byte);
        // The failing writer replaces the real one, so the full disk is met only at the chosen
        // byte.
        EXPECT_FALSE(SaveMapFiles(state.document, state.loaded.catalog, platform, folder.path("m.mp"), files));

        // Whichever byte failed, both older files are still there unchanged.
        EXPECT_EQ(folder.read("m.mp"), oldMap);
        EXPECT_EQ(folder.read("m.mpp"), oldVillages);
        EXPECT_TRUE(state.document.dirty());
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].title, c.title);
        EXPECT_TRUE(platform.messages[0].text.contains(QDir::toNativeSeparators(c.file)));
        EXPECT_TRUE(platform.messages[0].text.endsWith(testing::FailingFileWriting::DiskFull));
    }
    // No partly written files remain in the folder.
    EXPECT_EQ(QDir(folder.path("")).entryList(QDir::Files), (QStringList{"m.mp", "m.mpp"}));
}

}  // namespace
}  // namespace arvenna

/*
 * Tests WriteMapFilePair, which replaces a map file and, when given, its village file, so that
 * either both new contents end up on disk or the old pair stays. Writing goes through a
 * file-writing object: DiskFileWriting for the real disk, and FailingFileWriting to fail a chosen
 * write, flush or rename or to make a file just before a rename. A small file system that the
 * tests fill up covers a full disk. An empty result means success; otherwise the FileWriteProblem
 * names the file and the reason. Kept permissions, symbolic links, ExistingFiles::Refuse and the
 * removal of earlier saves' temporaries are checked too.
 */
#include "files/SafeFileWrite.h"

#include "files/support/FailingFileWriting.h"
#include "support/MapFolder.h"
#include "support/SmallFileSystem.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

namespace arvenna {
namespace {

using testing::FailingFileWriting;
using testing::MapFolder;

const QByteArray OldMap = QByteArray("old map ").repeated(10);
const QByteArray OldVillages = "@OLD\r\n1,1\r\n@STOP\r\n";
const QByteArray NewMap = QByteArray("new map content ").repeated(20);
const QByteArray NewVillages = "@NEW\r\n2,2\r\n3,3\r\n@STOP\r\n";

QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Each test starts with the old west pair on disk; expectOldPair also requires that nothing but
// that pair is in the folder.
class PairOnDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.write("west.mp", OldMap);
        folder.write("west.mpp", OldVillages);
    }
    FileToWrite newMap() const { return {folder.path("west.mp"), NewMap}; }
    FileToWrite newVillages() const { return {folder.path("west.mpp"), NewVillages}; }
    void expectOldPair() const
    {
        EXPECT_EQ(folder.read("west.mp"), OldMap);
        EXPECT_EQ(folder.read("west.mpp"), OldVillages);
        EXPECT_EQ(FilesIn(folder.path(".")), (QStringList{"west.mp", "west.mpp"})) << "no temporary left behind";
    }

    MapFolder folder;
};

TEST_F(PairOnDisk, BothFilesReplaced)
{
    DiskFileWriting disk;
    // Success is an empty optional, hence EXPECT_FALSE.
    EXPECT_FALSE(WriteMapFilePair(disk, newMap(), newVillages()));
    EXPECT_EQ(folder.read("west.mp"), NewMap);
    EXPECT_EQ(folder.read("west.mpp"), NewVillages);
    EXPECT_EQ(FilesIn(folder.path(".")), (QStringList{"west.mp", "west.mpp"}));
}

// Owner, group and others; the bits of the current user's view are left out.
QFileDevice::Permissions PermissionsOf(const QString& path)
{
    return QFile::permissions(path) & 0xF0FF;
}

// The new files must take over each old file's own permissions, which differ between map and
// village file.
TEST_F(PairOnDisk, ReplacedFilesKeepTheirPermissions)
{
    const auto map = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    const auto villages = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    ASSERT_TRUE(QFile::setPermissions(folder.path("west.mp"), map));
    ASSERT_TRUE(QFile::setPermissions(folder.path("west.mpp"), villages));
    DiskFileWriting disk;
    EXPECT_FALSE(WriteMapFilePair(disk, newMap(), newVillages()));
    EXPECT_EQ(PermissionsOf(folder.path("west.mp")), map);
    EXPECT_EQ(PermissionsOf(folder.path("west.mpp")), villages);
}

TEST(SafeFileWrite, SymbolicLinksAreWrittenThroughAndStayLinks)
{
    MapFolder folder;
    ASSERT_TRUE(QDir(folder.path("")).mkpath("real"));
    ASSERT_TRUE(QDir(folder.path("")).mkpath("maps"));
    folder.write("real/west.mp", OldMap);
    folder.write("real/west.mpp", OldVillages);
    const auto private_ = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    ASSERT_TRUE(QFile::setPermissions(folder.path("real/west.mpp"), private_));
    // A relative link, an absolute one, and one to a file not made yet.
    ASSERT_TRUE(QFile::link("../real/west.mp", folder.path("maps/west.mp")));
    ASSERT_TRUE(QFile::link(folder.path("real/west.mpp"), folder.path("maps/west.mpp")));
    ASSERT_TRUE(QFile::link("../real/east.mp", folder.path("maps/east.mp")));

    DiskFileWriting disk;
    EXPECT_FALSE(WriteMapFilePair(disk, {folder.path("maps/west.mp"), NewMap},
                                  FileToWrite{folder.path("maps/west.mpp"), NewVillages}));
    // east.mp's link points to a file not made yet; the map goes through it with no village file.
    EXPECT_FALSE(WriteMapFilePair(disk, {folder.path("maps/east.mp"), NewMap}, std::nullopt));

    // Each link stays a link while its target gets the new bytes, the private village file keeps
    // its permissions, and no temporary stays in real.
    for (const QString link : {"maps/west.mp", "maps/west.mpp", "maps/east.mp"})
        EXPECT_TRUE(QFileInfo(folder.path(link)).isSymLink()) << link.toStdString();
    EXPECT_EQ(folder.read("real/west.mp"), NewMap);
    EXPECT_EQ(folder.read("real/west.mpp"), NewVillages);
    EXPECT_EQ(folder.read("real/east.mp"), NewMap);
    EXPECT_EQ(PermissionsOf(folder.path("real/west.mpp")), private_);
    EXPECT_EQ(FilesIn(folder.path("real")), (QStringList{"east.mp", "west.mp", "west.mpp"}));
}

// Sets a file's modification time `seconds` from now.
void Touch(const QString& path, int seconds)
{
    QFile file(path);
    // setFileTime acts on an open file, hence the open.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(seconds), QFileDevice::FileModificationTime));
}

TEST_F(PairOnDisk, TemporariesThatEarlierSavesLeftAreRemoved)
{
    // Stale temporaries of the west pair, with saving, ready and old names and hex tags, are dated
    // a minute back.
    const QStringList earlier = {"west.mp.saving-1a2b", "west.mp.ready-ff", "west.mpp.saving-1a2b", "west.mpp.old-ff"};
    // Not the program's, or a save another editor is writing now.
    const QStringList others = {"west.mp.saving-note", "west.mp.saving-", "west.mp.bak", "east.mp.saving-1a2b",
                                "west.mp.saving-77"};
    for (const QString& name : earlier + others) {
        folder.write(name, "left over");
        // west.mp.saving-77 is dated a minute ahead, standing for a save under way.
        Touch(folder.path(name), name.endsWith("-77") ? 60 : -60);
    }
    DiskFileWriting disk;
    EXPECT_FALSE(WriteMapFilePair(disk, newMap(), newVillages()));
    // Only the earlier ones go; names without a hex tag, other suffixes, the east pair and the
    // fresh save stay.
    QStringList expected = others + QStringList{"west.mp", "west.mpp"};
    expected.sort();
    EXPECT_EQ(FilesIn(folder.path(".")), expected);
}

TEST_F(PairOnDisk, WithoutAVillageFileTheOldOneStays)
{
    DiskFileWriting disk;
    EXPECT_FALSE(WriteMapFilePair(disk, newMap(), std::nullopt));
    EXPECT_EQ(folder.read("west.mp"), NewMap);
    EXPECT_EQ(folder.read("west.mpp"), OldVillages);
}

TEST_F(PairOnDisk, NewPairBesideNoOldOne)
{
    DiskFileWriting disk;
    const FileToWrite map{folder.path("east.mp"), NewMap};
    const FileToWrite villages{folder.path("east.mpp"), NewVillages};
    EXPECT_FALSE(WriteMapFilePair(disk, map, villages));
    EXPECT_EQ(folder.read("east.mp"), NewMap);
    EXPECT_EQ(folder.read("east.mpp"), NewVillages);
}

TEST_F(PairOnDisk, ASaveThatMayNotReplaceLeavesEveryFileItFindsOrThatIsMadeMeanwhile)
{
    const FileToWrite map{folder.path("east.mp"), NewMap};
    const FileToWrite villages{folder.path("east.mpp"), NewVillages};
    // The reason text is the system's message for EEXIST.
    const QString exists = QString::fromLocal8Bit(std::strerror(EEXIST));
    struct MadeCase {
        const char* name;
        QString made;  // made by another program between the check and the write
        bool withVillages;
    };
    // Each case races a different name: the map, the village file, or the map saved alone.
    for (const MadeCase& c : {MadeCase{"map file", "east.mp", true}, MadeCase{"village file", "east.mpp", true},
                              MadeCase{"lone map file", "east.mp", false}}) {
        SCOPED_TRACE(c.name);
        FailingFileWriting files;
        files.makeBeforeRenaming(folder.path(c.made), "theirs");
        const std::optional<FileWriteProblem> problem = WriteMapFilePair(
            files, map, c.withVillages ? std::optional(villages) : std::nullopt, ExistingFiles::Refuse);
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->path, folder.path(c.made));
        EXPECT_EQ(problem->reason, exists);
        EXPECT_EQ(folder.read(c.made), "theirs");
        // Neither the other half of the pair nor any temporary may remain, only the raced file and
        // the old west pair.
        EXPECT_EQ(FilesIn(folder.path(".")), (QStringList{c.made, "west.mp", "west.mpp"})) << "nothing else stays";
        QFile::remove(folder.path(c.made));
    }
    // A file there from the start is found before anything is written; a
    // free name is written as ever.
    DiskFileWriting disk;
    // Refuse with west.mp already present fails and leaves the old pair as it was.
    ASSERT_TRUE(WriteMapFilePair(disk, newMap(), newVillages(), ExistingFiles::Refuse));
    expectOldPair();
    EXPECT_FALSE(WriteMapFilePair(disk, map, villages, ExistingFiles::Refuse));
    EXPECT_EQ(folder.read("east.mp"), NewMap);
    EXPECT_EQ(folder.read("east.mpp"), NewVillages);
}

TEST_F(PairOnDisk, LeftoversOfKilledSavesGoButAStoppedPairAndASaveUnderWayStay)
{
    // Tag 1a2b's saving files and the lone old-3c, with no ready map of its tag, are dated past
    // LeftoverAgeSeconds and must go.
    const QStringList killed = {"west.mp.saving-1a2b", "west.mpp.saving-1a2b", "west.mpp.old-3c"};
    // An interrupted save that Open offers, and a save another editor writes now.
    const QStringList kept = {"west.mp.ready-ff", "west.mpp.old-ff", "west.mpp.saving-ff", "west.mp.saving-77"};
    for (const QString& name : killed + kept) {
        folder.write(name, "left over");
        Touch(folder.path(name), name.endsWith("-77") ? 0 : -LeftoverAgeSeconds - 5);
    }
    DiskFileWriting disk;
    // Returns the full paths it removed; sorting makes the comparison order-free. Unlike the save
    // above, which cleared ready-ff and old-ff, this keeps them.
    QStringList removed = RemoveLeftoverTemporaries(disk, folder.path("west.mp"), folder.path("west.mpp"));
    removed.sort();
    QStringList expected;
    for (const QString& name : killed)
        expected << folder.path(name);
    expected.sort();
    EXPECT_EQ(removed, expected);
    QStringList left = kept + QStringList{"west.mp", "west.mpp"};
    left.sort();
    EXPECT_EQ(FilesIn(folder.path(".")), left);
}

TEST_F(PairOnDisk, AnyFailureKeepsTheOldPairAndNamesTheFile)
{
    enum class Target { Map, Villages };
    struct FailureCase {
        const char* name;
        Target target;
        // arrange sets up the failure on one file, given its size for byte positions.
        std::function<void(FailingFileWriting&, const QString& path, qsizetype size)> arrange;
        QString reason;
    };
    // Turns a size-to-offset function into an arrange that fails writing at that offset.
    const auto atByte = [](qsizetype (*where)(qsizetype)) {
        return [where](FailingFileWriting& files, const QString& path, qsizetype size) {
            files.failWriting(path, where(size));
        };
    };
    const auto finishing = [](FailingFileWriting& files, const QString& path, qsizetype) { files.failFinishing(path); };
    const auto renaming = [](FailingFileWriting& files, const QString& path, qsizetype) { files.failRenamingTo(path); };
    // As the map's rename follows the village file's, a failing map rename requires the old
    // village file to be put back for expectOldPair to hold.
    const FailureCase cases[] = {
        {"map, first byte", Target::Map, atByte([](qsizetype) { return qsizetype(0); }), FailingFileWriting::DiskFull},
        {"map, middle", Target::Map, atByte([](qsizetype size) { return size / 2; }), FailingFileWriting::DiskFull},
        {"map, last byte", Target::Map, atByte([](qsizetype size) { return size - 1; }), FailingFileWriting::DiskFull},
        {"map, final flush", Target::Map, finishing, FailingFileWriting::DiskFull},
        {"map, rename after the villages' one", Target::Map, renaming, "Operation not permitted"},
        {"villages, first byte", Target::Villages, atByte([](qsizetype) { return qsizetype(0); }),
         FailingFileWriting::DiskFull},
        {"villages, middle", Target::Villages, atByte([](qsizetype size) { return size / 2; }),
         FailingFileWriting::DiskFull},
        {"villages, last byte", Target::Villages, atByte([](qsizetype size) { return size - 1; }),
         FailingFileWriting::DiskFull},
        {"villages, final flush", Target::Villages, finishing, FailingFileWriting::DiskFull},
        {"villages, rename", Target::Villages, renaming, "Operation not permitted"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const FileToWrite& failing = c.target == Target::Map ? newMap() : newVillages();
        FailingFileWriting files;
        // Only one target fails; the other file is written normally.
        c.arrange(files, failing.path, failing.bytes.size());
        const std::optional<FileWriteProblem> problem = WriteMapFilePair(files, newMap(), newVillages());
        ASSERT_TRUE(problem);
        // In every case the problem names the failing file and its reason, and only the old pair
        // remains.
        EXPECT_EQ(problem->path, failing.path);
        EXPECT_EQ(problem->reason, c.reason);
        expectOldPair();
    }
}

// With no old village file, a failed map rename must not leave the new village file behind: only
// west.mp remains.
TEST(SafeFileWrite, FailedMapRenameWithoutAnOldVillageFileLeavesNone)
{
    MapFolder folder;
    folder.write("west.mp", OldMap);
    FailingFileWriting files;
    files.failRenamingTo(folder.path("west.mp"));
    EXPECT_TRUE(
        WriteMapFilePair(files, {folder.path("west.mp"), NewMap}, FileToWrite{folder.path("west.mpp"), NewVillages}));
    EXPECT_EQ(folder.read("west.mp"), OldMap);
    EXPECT_EQ(FilesIn(folder.path(".")), QStringList{"west.mp"});
}

// A small file system of its own that the test fills up.
class FullFileSystem : public ::testing::Test {
protected:
    static constexpr int Page = testing::SmallFileSystem::Page;

    void SetUp() override
    {
        // Skips when the small file system could not be made, giving its reason.
        if (!disk_.skipReason().isEmpty())
            GTEST_SKIP() << disk_.skipReason().toStdString();
    }

    QString path(const QString& name) const { return disk_.path(name); }
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
        file.close();
        // close flushes, so a full disk may only show in error() after it.
        ASSERT_EQ(file.error(), QFileDevice::NoError);
    }
    QByteArray read(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    int fill() const { return disk_.fill(); }
    void freePages(int first, int count) const { disk_.freePages(first, count); }
    void expectOldPairOnly() const
    {
        EXPECT_EQ(read("west.mp"), OldMap);
        EXPECT_EQ(read("west.mpp"), OldVillages);
        for (const QString& name : FilesIn(path("")))
            EXPECT_TRUE(name.startsWith("filler") || name == "west.mp" || name == "west.mpp") << name.toStdString();
    }

    testing::SmallFileSystem disk_{128};
};

TEST_F(FullFileSystem, NothingFitsAndTheOldPairStays)
{
    write("west.mp", OldMap);
    write("west.mpp", OldVillages);
    // At least one filler must be made, so the file system is left full.
    ASSERT_GT(fill(), 0);
    DiskFileWriting disk;
    const std::optional<FileWriteProblem> problem =
        WriteMapFilePair(disk, {path("west.mp"), NewMap}, FileToWrite{path("west.mpp"), NewVillages});
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->path, path("west.mp"));
    // With no room, the map is the first file to fail, with the system's ENOSPC text.
    EXPECT_EQ(problem->reason, QString::fromLocal8Bit(std::strerror(ENOSPC)));
    expectOldPairOnly();
}

TEST_F(FullFileSystem, TheMapFitsButItsVillageFileDoesNot)
{
    write("west.mp", OldMap);
    write("west.mpp", OldVillages);
    const int fillers = fill();
    ASSERT_GT(fillers, 2);
    // The two freed pages hold bigMap's two pages exactly, leaving no room for the village file.
    freePages(0, 2);
    const QByteArray bigMap(2 * Page, 'm');
    DiskFileWriting disk;
    const std::optional<FileWriteProblem> problem =
        WriteMapFilePair(disk, {path("west.mp"), bigMap}, FileToWrite{path("west.mpp"), NewVillages});
    ASSERT_TRUE(problem);
    // The failure names the village file, and the map written before it must not stay in place of
    // the old one.
    EXPECT_EQ(problem->path, path("west.mpp"));
    expectOldPairOnly();
}

}  // namespace
}  // namespace arvenna

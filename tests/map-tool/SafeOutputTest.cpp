// What arvenna-map writes takes its name only when whole, and what exists is
// replaced only when asked.
#include "ToolFixtures.h"
#include "files/MapFileFormat.h"
#include "support/MapFolder.h"
#include "support/SmallFileSystem.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <unistd.h>

namespace arvenna {
namespace {

using testing::BuiltProgramArt;
using testing::MapFolder;
using testing::RunTool;

// Nineteen bytes repeated 500 times give 9500 bytes, so a partly written replacement is easy to
// tell from the old content.
const QByteArray OldPicture = QByteArray("an earlier picture ").repeated(500);

QStringList FilesIn(const QString& folder)
{
    // Only plain files, sorted by name, so tests can compare whole lists and index them.
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// Needs a real child process, since RunTool runs in-process and could not be killed part way.
TEST(SafeOutput, ARenderKilledPartWayLeavesTheEarlierPictureAndTheNextOneTidies)
{
    MapFolder folder;
    VillageList villages;
    // A 300 x 300 map makes the render slow enough to be caught while its output is being written.
    const QString map = testing::WriteMap(folder, "big.mp", testing::RandomToolMap(300, 300, 5, villages), villages,
                                          BuiltProgramArt().catalog);
    folder.write("big.png", OldPicture);

    QProcess render;
    // Started straight from the built program so that kill() ends it at once.
    render.start(QStringLiteral(ARVENNA_MAP_PROGRAM), {"render", map, folder.path("big.png")});
    ASSERT_TRUE(render.waitForStarted());
    // Killed once its picture is being written.
    QElapsedTimer waited;
    waited.start();
    // big.mp, big.mpp and big.png make three files, and a fourth appears only when the render
    // opens its temporary output; the loop polls every 2 ms and gives up after 30 seconds.
    while (FilesIn(folder.path("")).size() < 4 && waited.elapsed() < 30000)
        QThread::msleep(2);
    render.kill();
    render.waitForFinished();
    EXPECT_EQ(folder.read("big.png"), OldPicture);
    const QStringList left = FilesIn(folder.path(""));
    // If the wait timed out, the render may have finished or never begun writing, and this count
    // fails.
    ASSERT_EQ(left.size(), 4) << left.join(u' ').toStdString();
    // The sorted listing puts the temporary last, after big.png, because its name extends that
    // one.
    EXPECT_TRUE(left[3].startsWith("big.png.saving-")) << left.join(u' ').toStdString();

    // A render that ends replaces the picture and removes what the killed one left.
    const testing::ToolRun run = RunTool({"render", map, folder.path("big.png"), "--region", "0,0,2,2"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(FilesIn(folder.path("")), (QStringList{"big.mp", "big.mpp", "big.png"}));
    EXPECT_TRUE(folder.read("big.png").startsWith("\x89PNG"));
}

TEST(SafeOutput, ARenderThatMeetsAFullDiskLeavesTheEarlierPicture)
{
    // When the small file system cannot be set up on this machine, skipReason explains why and the
    // test is skipped.
    const testing::SmallFileSystem disk(256);
    if (!disk.skipReason().isEmpty())
        GTEST_SKIP() << disk.skipReason().toStdString();
    MapFolder maps;
    VillageList villages;
    const QString map = testing::WriteMap(maps, "west.mp", testing::RandomToolMap(40, 30, 8, villages), villages,
                                          BuiltProgramArt().catalog);
    // Runs once per picture format, so each writer is checked for how it handles running out of
    // room.
    for (const char* out : {"west.png", "west.bmp"}) {
        SCOPED_TRACE(out);
        QFile old(disk.path(out));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write(OldPicture) == OldPicture.size());
        old.close();
        // The disk is filled up and a few pages are then freed, so the old picture is in place and
        // the render runs out of room before it can finish.
        const int fillers = disk.fill();
        disk.freePages(0, 4);
        const testing::ToolRun run = RunTool({"render", map, disk.path(out)});
        EXPECT_EQ(run.status, 2);
        // The error must begin with the program name and the output path.
        EXPECT_TRUE(run.err.startsWith("arvenna-map: " + disk.path(out) + ": ")) << run.err.toStdString();
        QFile kept(disk.path(out));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), OldPicture);
        for (const QString& name : FilesIn(disk.path("")))
            EXPECT_TRUE(name.startsWith("filler") || name.startsWith("west.")) << name.toStdString();
        EXPECT_FALSE(FilesIn(disk.path("")).join(u' ').contains("saving"));
        // Frees every filler so the next format starts with room to write its old picture.
        disk.freePages(0, fillers);
    }
}

class GenerateOver : public ::testing::Test {
protected:
    testing::ToolRun generate(const QStringList& more)
    {
        // Size and seed are fixed, and the caller's arguments come after them.
        return RunTool(QStringList{"generate", "--width", "20", "--height", "20", "--seed", "7"} + more);
    }
    MapFolder folder;
};

TEST_F(GenerateOver, AnExistingMapOrVillageFileIsReplacedOnlyWithForce)
{
    // Each round leaves only one file of the pair in place, to show that either one blocks the
    // write.
    for (const char* existing : {"a.mp", "a.mpp"}) {
        SCOPED_TRACE(existing);
        folder.write(existing, "kept");
        const testing::ToolRun refused = generate({folder.path("a.mp")});
        EXPECT_EQ(refused.status, 2);
        // The refused message names the file that exists, with native separators.
        EXPECT_TRUE(refused.err.contains(QDir::toNativeSeparators(folder.path(existing)) + ": the file exists"))
            << refused.err.toStdString();
        // Nothing else appears, not even the half of the pair that was missing.
        EXPECT_EQ(FilesIn(folder.path("")), QStringList{existing});
        EXPECT_EQ(folder.read(existing), "kept");

        ASSERT_EQ(generate({"--force", folder.path("a.mp")}).status, 0);
        // A 20 x 20 map is 1206 bytes: 6 plus 3 for each of its 400 cells.
        EXPECT_EQ(folder.read("a.mp").size(), 6 + 3 * 20 * 20);
        EXPECT_TRUE(folder.read("a.mpp").startsWith("@"));
        // Both files are removed so the next round starts from an empty folder.
        QFile::remove(folder.path("a.mp"));
        QFile::remove(folder.path("a.mpp"));
    }
}

TEST_F(GenerateOver, ANameWithADashFollowsTwoDashesAndASideMustBeAWholeNumber)
{
    const QString before = QDir::currentPath();
    // The relative name "-west.mp" needs the scratch folder as the working directory; it is put
    // back before the checks so later tests are not affected.
    QDir::setCurrent(folder.path(""));
    EXPECT_EQ(generate({"--", "-west.mp"}).status, 0);
    EXPECT_EQ(RunTool({"info", "--", "-west.mp"}).status, 0);
    QDir::setCurrent(before);
    EXPECT_EQ(FilesIn(folder.path("")), (QStringList{"-west.mp", "-west.mpp"}));
    EXPECT_TRUE(RunTool({"--help"}).out.contains("Put -- before a file name that begins with a dash"));
    EXPECT_TRUE(RunTool({"generate", "--help"}).out.contains("Put -- before a file name that begins with a dash"));

    // The empty side shows that the message quotes the given text even when it is blank.
    for (const char* side : {"abc", "20.5", ""}) {
        const testing::ToolRun run = RunTool({"generate", "b.mp", "--width", side, "--height", "20"});
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.err.contains(
            QStringLiteral("--width takes a whole number: '%1' is not a whole number").arg(QLatin1String(side))))
            << run.err.toStdString();
    }
}

// A map whose save was killed between its renames: its new village file
// took its name, its new map file waits as "ready".
class StoppedSave : public ::testing::Test {
protected:
    // Sets up a save that stopped half way: w.mp still holds the older map, w.mp.ready-5e the
    // newer 24 x 20 ocean map, w.mpp already holds new village text, and w.mpp.old-5e keeps the
    // older village file. The ready and old files share one suffix.
    StoppedSave()
    {
        VillageList villages;
        const MapGrid grid = testing::RandomToolMap(20, 20, 3, villages);
        map = testing::WriteMap(folder, "w.mp", grid, villages, BuiltProgramArt().catalog);
        // A second, untouched map gives the commands that take two or three maps something to pair
        // with w.mp.
        other = testing::WriteMap(folder, "other.mp", grid, villages, BuiltProgramArt().catalog);
        olderMap = folder.read("w.mp");
        newerMap = EncodeMapFile(MapGrid(24, 20, OceanTile));
        folder.write("w.mp.ready-5e", newerMap);
        folder.write("w.mpp.old-5e", folder.read("w.mpp"));
        folder.write("w.mpp", "@NEWER\r\n@STOP\r\n");
        // Snapshot of the folder, so each refusal can be shown to change nothing.
        before = FilesIn(folder.path(""));
    }
    MapFolder folder;
    QString map;
    QString other;
    QByteArray olderMap;
    QByteArray newerMap;
    QStringList before;
};

TEST_F(StoppedSave, EveryCommandThatReadsOrWritesTheMapRefusesItUntilKeepSettlesIt)
{
    const QString size[] = {"--width", "20", "--height", "20"};
    // Every command that touches w.mp appears here, whether it reads it, writes it or does both;
    // "check", "diff" and "merge" list it after a sound map.
    const std::pair<const char*, QStringList> commands[] = {
        {"info", {"info", map}},
        {"check", {"check", other, map}},
        {"render", {"render", map, folder.path("w.png")}},
        {"resize from it", QStringList{"resize", map, folder.path("r.mp")} + QStringList(std::begin(size), std::end(size))},
        {"resize onto it", QStringList{"resize", other, map, "--force"} + QStringList(std::begin(size), std::end(size))},
        {"generate onto it", QStringList{"generate", map, "--force"} + QStringList(std::begin(size), std::end(size))},
        {"stats", {"stats", map}},
        {"text", {"text", map}},
        {"diff", {"diff", other, map}},
        {"merge from it", {"merge", other, map, other, "--output", folder.path("m.mp")}},
        {"merge onto it", {"merge", other, other, other, "--output", map}},
    };
    for (const auto& [name, arguments] : commands) {
        SCOPED_TRACE(name);
        const testing::ToolRun run = RunTool(arguments);
        EXPECT_EQ(run.status, 2);
        // Each refusal names the waiting ready file.
        EXPECT_TRUE(run.err.contains(QDir::toNativeSeparators(folder.path("w.mp.ready-5e")) + ": a save of "))
            << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("--keep newer finishes that save, --keep older puts back the pair"));
        // A refusal renames, removes and writes nothing.
        EXPECT_EQ(FilesIn(folder.path("")), before);
        EXPECT_EQ(folder.read("w.mp"), olderMap);
    }
    // An unknown --keep value is refused before the stopped save is dealt with.
    const testing::ToolRun wrong = RunTool({"info", map, "--keep", "both"});
    EXPECT_EQ(wrong.status, 2);
    EXPECT_TRUE(wrong.err.contains("--keep takes newer or older")) << wrong.err.toStdString();
    EXPECT_TRUE(RunTool({"--help"}).out.contains("--keep <newer|older>"));
}

TEST_F(StoppedSave, KeepSettlesItAsOpenDoes)
{
    // With newer, the ready map takes the name w.mp, so info reports the 24 x 20 size.
    const testing::ToolRun newer = RunTool({"info", map, "--keep", "newer"});
    ASSERT_EQ(newer.status, 0) << newer.err.toStdString();
    EXPECT_TRUE(newer.out.contains("24 x 20")) << newer.out.toStdString();
    EXPECT_EQ(folder.read("w.mp"), newerMap);
    EXPECT_EQ(folder.read("w.mpp"), "@NEWER\r\n@STOP\r\n");
    // The ready file and the old village file are both gone once the save is finished.
    EXPECT_EQ(FilesIn(folder.path("")), (QStringList{"other.mp", "other.mpp", "w.mp", "w.mpp"}));

    // The older pair, and a resize over it that goes on from there.
    folder.write("w.mp.ready-77", newerMap);
    folder.write("w.mpp.old-77", folder.read("other.mpp"));
    const testing::ToolRun older =
        RunTool({"resize", other, map, "--width", "30", "--height", "20", "--force", "--keep", "older"});
    ASSERT_EQ(older.status, 0) << older.err.toStdString();
    // A 30 x 20 map is 1806 bytes: 6 plus 3 for each of its 600 cells.
    EXPECT_EQ(folder.read("w.mp").size(), 6 + 3 * 30 * 20);
    EXPECT_EQ(FilesIn(folder.path("")), (QStringList{"other.mp", "other.mpp", "w.mp", "w.mpp"}));
}

TEST(SafeOutput, ANameThatIsNotUtf8IsSaidSo)
{
    QProcess shell;
    // The shell hands the program the bytes themselves, which a QStringList cannot.
    shell.start("/bin/sh", {"-c", R"sh(exec "$0" info "$(printf 'caf\351.mp')")sh", ARVENNA_MAP_PROGRAM});
    ASSERT_TRUE(shell.waitForFinished());
    EXPECT_EQ(shell.exitCode(), 2);
    // Standard error must hold exactly this line: the byte escaped and the reason given.
    EXPECT_EQ(shell.readAllStandardError(), "arvenna-map: caf\\xE9.mp: the name is not valid UTF-8\n");
}

// Permissions stop nothing for root: these skip there, and ctest runs them
// once more as an ordinary user (map_tool_test_as_user).
class Permissions : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A root user can write read-only files, so the refusals could not happen here.
        if (::geteuid() == 0)
            GTEST_SKIP() << "permissions do not stop the superuser; ctest runs this as a user";
    }
    MapFolder folder;
};

TEST_F(Permissions, ReadOnlyOutputsAreNotReplacedEvenWithForce)
{
    // Read for owner, group and others, and write for no one.
    constexpr auto ReadOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    folder.write("ro.mp", "old map");
    folder.write("ro.mpp", "old villages");
    folder.write("ro.png", OldPicture);
    VillageList villages;
    const QString map = testing::WriteMap(folder, "ok.mp", testing::RandomToolMap(20, 20, 3, villages), villages,
                                          BuiltProgramArt().catalog);
    for (const char* name : {"ro.mp", "ro.mpp", "ro.png"})
        ASSERT_TRUE(QFile::setPermissions(folder.path(name), ReadOnly));

    const testing::ToolRun generated =
        RunTool({"generate", folder.path("ro.mp"), "--width", "20", "--height", "20", "--force"});
    EXPECT_EQ(generated.status, 2);
    EXPECT_TRUE(generated.err.contains("Permission denied")) << generated.err.toStdString();
    const testing::ToolRun rendered = RunTool({"render", map, folder.path("ro.png")});
    EXPECT_EQ(rendered.status, 2);
    EXPECT_TRUE(rendered.err.contains("Permission denied")) << rendered.err.toStdString();

    EXPECT_EQ(folder.read("ro.mp"), "old map");
    EXPECT_EQ(folder.read("ro.mpp"), "old villages");
    EXPECT_EQ(folder.read("ro.png"), OldPicture);
    for (const char* name : {"ro.mp", "ro.mpp", "ro.png"})
        EXPECT_EQ(QFile::permissions(folder.path(name)) & 0xF0FF, ReadOnly) << name;
    // No temporary files are left beside the read-only outputs.
    EXPECT_EQ(FilesIn(folder.path("")), (QStringList{"ok.mp", "ok.mpp", "ro.mp", "ro.mpp", "ro.png"}));
}

}  // namespace
}  // namespace arvenna

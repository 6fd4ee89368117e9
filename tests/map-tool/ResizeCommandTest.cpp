/*
 * Runs the resize command in-process on a 20 x 20 map with three villages and checks its files,
 * messages and exit statuses. The fixture writes the input map and its village file into a scratch
 * folder before each test, and run() keeps the command's output and errors for the assertions. The
 * first test builds the expected result by resizing a MapDocument the way the editor does and
 * compares both written files byte for byte. The others cover refused command lines, fill names,
 * replacing existing outputs and maps with no village file.
 */
#include "Commands.h"

#include "ToolFixtures.h"
#include "core/Look.h"
#include "core/MapDocument.h"
#include "files/MapFileFormat.h"
#include "files/VillageFileFormat.h"
#include "support/MapFolder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace arvenna {
namespace {

// Returns an empty array when the file cannot be opened, so a missing output compares equal to an
// empty one.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ResizeCommandTest : public ::testing::Test {
protected:
    ResizeCommandTest()
    {
        // 20 x 20 plains with a lake in the top left and villages near the
        // east edge (tribes 1 and 3) and in the west (tribe 2).
        grid = MapGrid(20, 20, Tile{.terrain = 2, .kind = OpenLand});
        // The single ocean tile at the origin lets a shifted or cut grid differ from a uniform
        // one.
        grid.at(0, 0) = OceanTile;
        // Entries are tribe, x, y: tribes 1 and 3 sit at x 18 and 19, and tribe 2 at x 1.
        villages = {{1, 18, 2}, {2, 1, 1}, {3, 19, 5}};
        in = testing::WriteMap(folder, QStringLiteral("in.mp"), grid, villages, catalog());
    }
    // The catalog is loaded once for the whole test program, so every test encodes village files
    // with the same tribe names.
    static const TerrainCatalog& catalog() { return testing::BuiltProgramArt().catalog; }
    int run(const QStringList& arguments)
    {
        // "resize" is put in front so callers pass only the command's own arguments.
        const testing::ToolRun run = testing::RunTool(QStringList{QStringLiteral("resize")} + arguments);
        out = run.out;
        err = run.err;
        return run.status;
    }

    testing::MapFolder folder;
    MapGrid grid;
    VillageList villages;
    QString in;
    QString out;
    QString err;
};

TEST_F(ResizeCommandTest, WritesTheMapAsTheEditorResizesIt)
{
    const QString written = folder.path(QStringLiteral("out.mp"));
    // Anchoring south-east keeps the east and south edges, so the width drops by 4 on the west and
    // 4 rows are added on the north.
    ASSERT_EQ(run({in, written, "--width", "16", "--height", "24", "--anchor", "se", "--fill", "desert"}), ExitClean)
        << err.toStdString();

    MapDocument expected;
    expected.replaceMap(grid, villages, {}, false, false);
    expected.reshapeMap(EditKind::Resize,
                        ResizeTo({20, 20}, {16, 24}, MapAnchor::SouthEast, Tile{.terrain = 1, .kind = OpenLand}));
    EXPECT_EQ(Read(written), EncodeMapFile(expected.grid()));
    EXPECT_EQ(Read(VillageFilePath(written)), EncodeVillageFile(expected.villages(), catalog()));
    // Cut from the west: the village of tribe 2 went, and the output says so.
    EXPECT_EQ(expected.villages(), (VillageList{{1, 14, 6}, {3, 15, 9}}));
    // The tribe is named through catalog().tribes[2], the index of the removed village's tribe.
    EXPECT_EQ(out, in + QStringLiteral(": 1 village outside the new map removed (%1: 1)\n")
                            .arg(catalog().tribes[2].name));
}

TEST_F(ResizeCommandTest, ExitStatusesAndRefusalsLeaveNothingWritten)
{
    const QString written = folder.path(QStringLiteral("out.mp"));
    // A wrong command line points at --help; a size out of range says only what is wrong with it.
    struct Refusal {
        QStringList arguments;
        const char* message;
        bool pointsAtHelp;
    };
    // Usage errors come first and expect the --help hint; the last three fail on the size or the
    // input file and must not carry it.
    const Refusal refusals[] = {
        {{in, written, "--width", "20"}, "needs --width and --height", true},
        {{in, "--width", "20", "--height", "20"}, "the map file to read and the map file to write", true},
        {{in, written, "--width", "wide", "--height", "20"}, "whole numbers", true},
        {{in, written, "--width", "20", "--height", "20", "--anchor", "middle"}, "--anchor takes", true},
        {{in, written, "--width", "20", "--height", "20", "--fill", "lava"}, "--fill takes tundra", true},
        {{in, written, "--width", "200", "--height", "200"},
         "200 x 200 cells: The map can not contain more then 12000 tiles",
         false},
        {{in, written, "--width", "15", "--height", "20"}, "at least 16x16 tiles", false},
        {{folder.path("missing.mp"), written, "--width", "20", "--height", "20"}, "missing.mp", false},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.arguments.join(u' ').toStdString());
        EXPECT_EQ(run(refusal.arguments), ExitFailure);
        EXPECT_TRUE(err.contains(QString::fromLatin1(refusal.message))) << err.toStdString();
        EXPECT_EQ(err.contains("Try 'arvenna-map --help'"), refusal.pointsAtHelp) << err.toStdString();
        // Checked after every refusal, including the ones that fail only after parsing.
        EXPECT_FALSE(QFile::exists(written));
    }
}

TEST_F(ResizeCommandTest, FillTakesThePicturesNameOrThePalettesInAnyCase)
{
    const QString written = folder.path(QStringLiteral("out.mp"));
    // Each name widens the same map to 30 columns, so --force is needed from the second run on
    // because out.mp already exists.
    for (const char* name : {"prarie", "Prairie", "PRAIRIE", "Sea Lane", "sealane"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(run({in, written, "--width", "30", "--height", "20", "--anchor", "nw", "--fill", name, "--force"}),
                  ExitClean)
            << err.toStdString();
        const PaletteEntry expected =
            QString::fromLatin1(name).contains("ea") ? PaletteEntry::SeaLane : PaletteEntry::Prairie;
        // With the north-west anchor, the ten new columns lie east, so (29, 19) is a filled cell
        // in the last row.
        EXPECT_EQ(DecodeMapFile(Read(written)).grid.at(29, 19), GroundTile(expected));
    }
}

TEST_F(ResizeCommandTest, AnExistingOutputIsReplacedOnlyWithForce)
{
    const QString written = folder.path(QStringLiteral("out.mp"));
    // Only the village file exists, so this checks that either file of the pair blocks the write.
    folder.write(QStringLiteral("out.mpp"), "keep me");
    EXPECT_EQ(run({in, written, "--width", "16", "--height", "16"}), ExitFailure);
    EXPECT_TRUE(err.contains("--force")) << err.toStdString();
    EXPECT_EQ(Read(VillageFilePath(written)), "keep me");
    // The refusal must also leave the map file unwritten, not just keep the village file.
    EXPECT_FALSE(QFile::exists(written));

    EXPECT_EQ(run({in, written, "--width", "16", "--height", "16", "--force"}), ExitClean) << err.toStdString();
    // Only the length is compared, because the resized content depends on the fill and the anchor.
    EXPECT_EQ(Read(written).size(), EncodeMapFile(MapGrid(16, 16)).size());
    EXPECT_NE(Read(VillageFilePath(written)), "keep me");
}

TEST_F(ResizeCommandTest, AMapWithoutAVillageFileGetsNone)
{
    const QString bare = testing::WriteMap(folder, QStringLiteral("bare.mp"), grid, {}, catalog(), false);
    const QString written = folder.path(QStringLiteral("out.mp"));
    // The village file of another map beside the output would not match the new one.
    folder.write(QStringLiteral("out.mpp"), "another map's villages");
    ASSERT_EQ(run({bare, written, "--width", "30", "--height", "30", "--force"}), ExitClean) << err.toStdString();
    EXPECT_TRUE(QFile::exists(written));
    EXPECT_FALSE(QFile::exists(VillageFilePath(written)));
    // No villages exist, so the command has nothing to report on standard output.
    EXPECT_TRUE(out.isEmpty());
}

}  // namespace
}  // namespace arvenna

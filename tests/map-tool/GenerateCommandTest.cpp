/*
 * Runs the tool's generate command and checks the map and village files it writes byte for byte
 * against GenerateMap's result encoded in-process. The fixture prepends "generate" to each
 * argument list, keeps the run's stdout and stderr for the assertions that follow and returns the
 * exit status. Each test gets a fresh temporary folder. The village file lands beside the map with
 * the extension .mpp. Comparing against GenerateMap with explicit options also pins the command's
 * defaults: land 40, 8 villages a tribe and continents.
 */
#include "Commands.h"

#include "ToolFixtures.h"
#include "core/LoadTerrainCatalog.h"
#include "files/MapFileFormat.h"
#include "files/VillageFileFormat.h"
#include "generate/Generator.h"
#include "support/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace arvenna {
namespace {

// An empty array for a file that cannot be opened, so a missing output compares unequal instead of
// throwing.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class GenerateCommandTest : public ::testing::Test {
protected:
    int run(const QStringList& arguments)
    {
        const testing::ToolRun run = testing::RunTool(QStringList{QStringLiteral("generate")} + arguments);
        out = run.out;
        err = run.err;
        return run.status;
    }
    // Paths inside the test's own temporary folder, which is removed with the fixture.
    QString path(const QString& name) const { return folder.filePath(name); }

    QTemporaryDir folder;
    QString out;
    QString err;
};

TEST_F(GenerateCommandTest, WritesTheMapAndItsVillageFileTheSameForTheSameSeed)
{
    const QStringList values = {"--width", "60", "--height", "40", "--seed", "99", "--land", "55", "--villages", "6"};
    // With a seed given, nothing is printed to stdout.
    ASSERT_EQ(run(QStringList{path("a.mp")} + values), 0) << err.toStdString();
    EXPECT_TRUE(out.isEmpty());
    ASSERT_EQ(run(QStringList{path("b.mp")} + values), 0);

    // Positional options in the order width, height, seed, land, villages a tribe, matching the
    // flags passed above.
    const GeneratedMap expected = GenerateMap({60, 40, 99, 55, 6});
    TerrainCatalog catalog;
    // The test treats a false result as a successful load of the built program's catalog, which
    // the village encoding needs.
    ASSERT_FALSE(LoadTerrainCatalog(testing::BuiltProgramFolder(), catalog));
    EXPECT_EQ(Read(path("a.mp")), EncodeMapFile(expected.grid));
    EXPECT_EQ(Read(path("a.mpp")), EncodeVillageFile(expected.villages, catalog));
    EXPECT_EQ(Read(path("a.mp")), Read(path("b.mp")));
    EXPECT_EQ(Read(path("a.mpp")), Read(path("b.mpp")));
}

TEST_F(GenerateCommandTest, WithoutASeedPrintsTheOneItUsed)
{
    // 16 x 750 = 12000 cells, exactly the tile limit, so it is accepted. With no --seed, the
    // command prints the seed it chose.
    ASSERT_EQ(run({path("a.mp"), "--width", "16", "--height", "750"}), 0) << err.toStdString();
    ASSERT_TRUE(out.startsWith("seed ")) << out.toStdString();
    // Skips the five characters of "seed " and keeps the number, which must reproduce the same
    // files.
    const QString seed = out.mid(5).trimmed();
    ASSERT_EQ(run({path("b.mp"), "--width", "16", "--height", "750", "--seed", seed}), 0);
    EXPECT_EQ(Read(path("a.mp")), Read(path("b.mp")));
    EXPECT_EQ(Read(path("a.mpp")), Read(path("b.mpp")));
}

TEST_F(GenerateCommandTest, MakesSymmetricMapsAndWarnsWhenTheTribesDoNotStartEven)
{
    ASSERT_EQ(run({path("m.mp"), "--width", "40", "--height", "40", "--seed", "3", "--symmetry", "rotate4"}), 0)
        << err.toStdString();
    // Land 40 and 8 villages a tribe here are the values the command used when the flags were left
    // out.
    const GeneratedMap expected = GenerateMap({40, 40, 3, 40, 8, MapSymmetry::Rotate4});
    EXPECT_EQ(Read(path("m.mp")), EncodeMapFile(expected.grid));
    EXPECT_TRUE(err.isEmpty()) << err.toStdString();

    // A small map with little land cannot hold ten villages of every tribe.
    ASSERT_EQ(run({path("s.mp"), "--width", "16", "--height", "16", "--seed", "3", "--land", "20", "--villages", "10"}),
              0);
    EXPECT_TRUE(QFile::exists(path("s.mp")));
    EXPECT_TRUE(err.startsWith("arvenna-map: warning: Not every tribe starts even:")) << err.toStdString();
    EXPECT_TRUE(err.contains("got fewer villages than the 10 asked")) << err.toStdString();
}

// --tribes N asks for tribes 1 to N, whose villages share the map's limit;
// --shape names the lay of the land.
TEST_F(GenerateCommandTest, PlacesVillagesForTheTribesAskedInTheShapeAsked)
{
    // 4 tribes x 21 villages = 84, exactly the map's village limit.
    ASSERT_EQ(run({path("a.mp"), "--width", "100", "--height", "100", "--seed", "4", "--tribes", "4", "--villages",
                   "21", "--symmetry", "rotate4", "--shape", "archipelago"}),
              0)
        << err.toStdString();
    const GeneratedMap expected = GenerateMap({.width = 100,
                                               .height = 100,
                                               .seed = 4,
                                               .villagesPerTribe = 21,
                                               .symmetry = MapSymmetry::Rotate4,
                                               .shape = MapShape::Archipelago,
                                               .tribes = TribeSet::First(4)});
    EXPECT_EQ(Read(path("a.mp")), EncodeMapFile(expected.grid));
    TerrainCatalog catalog;
    ASSERT_FALSE(LoadTerrainCatalog(testing::BuiltProgramFolder(), catalog));
    EXPECT_EQ(Read(path("a.mpp")), EncodeVillageFile(expected.villages, catalog));
    for (const Village& village : expected.villages)
        EXPECT_LE(village.tribe, 4);
    EXPECT_EQ(expected.villages.size(), 84u);

    // Expected to match GenerateMap with no shape given, so continents is the default.
    ASSERT_EQ(run({path("b.mp"), "--width", "40", "--height", "30", "--seed", "4", "--shape", "continents"}), 0);
    EXPECT_EQ(Read(path("b.mp")), EncodeMapFile(GenerateMap({40, 30, 4}).grid));
}

TEST_F(GenerateCommandTest, RefusesWrongValuesWithoutWriting)
{
    // A wrong command line points at --help; a value out of range says only what is wrong with it.
    struct Refusal {
        QStringList arguments;
        const char* message;
        // Whether stderr also says "Try 'arvenna-map --help'": true for a missing flag or a value
        // that cannot be parsed, and false for a parsed value out of range.
        bool pointsAtHelp;
    };
    // Worked limits: 110 x 110 = 12100 is over 12000 tiles. 11 villages x 8 tribes = 88 and 22 x 4
    // = 88 both pass 84, as do 85 for one tribe. 16 is accepted as a width, 15 is not.
    const Refusal refusals[] = {
        {{"--width", "15", "--height", "200"}, "15 x 200 cells: To not totally confuse the AI", false},
        {{"--width", "110", "--height", "110"}, "more then 12000 tiles", false},
        {{"--width", "20"}, "needs --width and --height", true},
        {{"--width", "20", "--height", "20", "--land", "71"}, "--land", false},
        {{"--width", "20", "--height", "20", "--land", "most"}, "--land", true},
        {{"--width", "20", "--height", "20", "--villages", "11"}, "the map's limit of 84 villages", false},
        {{"--width", "20", "--height", "20", "--tribes", "4", "--villages", "22"}, "0 to 21 villages a tribe: the 4", false},
        {{"--width", "20", "--height", "20", "--tribes", "1", "--villages", "85"}, "0 to 84 villages", false},
        {{"--width", "20", "--height", "20", "--tribes", "0"}, "--tribes takes a number from 1 to 8", false},
        {{"--width", "20", "--height", "20", "--tribes", "9"}, "--tribes takes a number from 1 to 8", false},
        {{"--width", "20", "--height", "20", "--tribes", "some"}, "--tribes takes a number from 1 to 8", true},
        {{"--width", "20", "--height", "20", "--shape", "ring"}, "--shape takes continents, pangaea or archipelago", true},
        {{"--width", "20", "--height", "20", "--symmetry", "spiral"}, "--symmetry takes none, mirror, rotate2", true},
        {{"--width", "30", "--height", "20", "--symmetry", "rotate4"}, "rotate4 needs a square map", true},
        {{"--width", "20", "--height", "20", "--seed", "-1"}, "--seed", true},
        {{"--width", "20", "--height", "20", "--depth", "3"}, "depth", true},
    };
    for (const Refusal& refusal : refusals) {
        // Every refusal exits with status 2 and leaves no map file behind.
        EXPECT_EQ(run(QStringList{path("r.mp")} + refusal.arguments), 2) << refusal.message;
        EXPECT_TRUE(err.contains(refusal.message)) << err.toStdString();
        EXPECT_EQ(err.contains("Try 'arvenna-map --help'"), refusal.pointsAtHelp) << err.toStdString();
        EXPECT_FALSE(QFile::exists(path("r.mp")));
    }
    // No output path at all is refused too.
    EXPECT_EQ(run({"--width", "20", "--height", "20"}), 2);
    // The output's folder does not exist; the error names the path in the platform's separators.
    EXPECT_EQ(run({path("none/r.mp"), "--width", "20", "--height", "20", "--seed", "1"}), 2);
    EXPECT_TRUE(err.contains(QDir::toNativeSeparators(path("none/r.mp")))) << err.toStdString();
}

}  // namespace
}  // namespace arvenna

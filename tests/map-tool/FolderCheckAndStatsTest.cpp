/*
 * Runs the tool's check and stats commands end to end through RunTool and compares what they print
 * and the exit status with what the maps written here must give. The Folders fixture writes a
 * small tree of maps into a MapFolder that lasts as long as the fixture, and each check case runs
 * the command on some of its paths. StatsMap builds one grid and village list that is both written
 * to a file and counted in-process with CountMap. The printed figures are then checked against
 * that count and against a few numbers worked out by hand from the map's layout.
 */
#include "Commands.h"

#include "ToolFixtures.h"
#include "analysis/MapStatistics.h"
#include "core/PaletteEntry.h"
#include "support/MapFolder.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace arvenna {
namespace {

using testing::BuiltProgramArt;
using testing::MapFolder;
using testing::RunTool;
using testing::ToolRun;

constexpr Tile Plains{.terrain = 2};
constexpr Tile SeaLaneTile{.terrain = SeaLane, .kind = SpecialTerrain};
// Hills laid on ocean are what the check reports as a hidden-overlay warning at the cell where
// this tile is placed.
constexpr Tile OceanHills{.terrain = Ocean, .kind = SpecialTerrain, .hills = true};

// Folders of maps with each outcome, some a level or two down:
//   clean/a.mp                      nothing
//   warned/b.mp, warned/x/C.MP      a warning each (hills on ocean)
//   mixed/d.mp, mixed/x/y/e.mp      a warning; an error (a village off the map)
//   broken/f.mp                     shorter than its header promises
//   empty/                          no maps, only a text file
class Folders {
public:
    Folders()
    {
        const TerrainCatalog& catalog = BuiltProgramArt().catalog;
        // mkpath also makes every folder on the way, so "warned/x" and "mixed/x/y" create "warned"
        // and "mixed" too.
        for (const char* sub : {"clean", "warned/x", "mixed/x/y", "broken", "empty"})
            QDir().mkpath(root.path(QLatin1String(sub)));
        // The base grid every clean map starts from: 16 x 16 plains with a sea lane in the far
        // corner.
        MapGrid grid(16, 16, Plains);
        grid.at(15, 15) = SeaLaneTile;
        // A copy, so that only the warned maps get the ocean hills at 0,15, the cell the expected
        // ":0,15" lines name.
        MapGrid warned = grid;
        warned.at(0, 15) = OceanHills;
        // Villages are given as tribe, x, y, so this puts one village of tribe 1 at cell 1,1,
        // inside the map.
        testing::WriteMap(root, QStringLiteral("clean/a.mp"), grid, {{1, 1, 1}}, catalog);
        testing::WriteMap(root, QStringLiteral("warned/b.mp"), warned, {}, catalog);
        testing::WriteMap(root, QStringLiteral("warned/x/C.MP"), warned, {}, catalog);
        testing::WriteMap(root, QStringLiteral("mixed/d.mp"), warned, {}, catalog);
        // Tribe 2 at x 40 lies outside a map 16 cells wide, which gives the village-off-map error
        // at "40,1".
        testing::WriteMap(root, QStringLiteral("mixed/x/y/e.mp"), grid, {{2, 40, 1}}, catalog);
        // Seven raw bytes written directly rather than through WriteMap, so the file cannot be
        // read as a whole map.
        root.write(QStringLiteral("broken/f.mp"), QByteArray("\x10\x00\x10\x00\x04\x00\x19", 7));
        // A file that is not a map, so this folder has files but none the check takes as maps.
        root.write(QStringLiteral("empty/notes.txt"), "no maps here");
    }
    QString path(const char* name) const { return root.path(QLatin1String(name)); }

    MapFolder root;
};

TEST(FolderCheck, ExitsWithTheWorstSeverityOfEveryMapBelow)
{
    const Folders maps;
    const TerrainCatalog& names = BuiltProgramArt().catalog;
    // Built from the catalog's entry names so the expected line follows whatever names the built
    // program's art gives hills and ocean.
    const QString hidden = QStringLiteral(": warning: %1 on %2, which the editor does not show [hidden-overlay]")
                               .arg(EntryName(names, PaletteEntry::Hills), EntryName(names, PaletteEntry::Ocean));
    // One run of check: the paths passed, the expected exit status and the expected stdout lines
    // with blank lines dropped.
    struct Case {
        const char* what;
        QStringList paths;
        int status;
        QStringList lines;
    };
    // The "order given" case shows that the lines follow argument order and a clean folder adds
    // none. The last two show that one unreadable map or one folder without maps fails the whole
    // run even with a clean folder beside it.
    const Case cases[] = {
        {"clean", {maps.path("clean")}, ExitClean, {}},
        {"warnings, a level down and in capitals too",
         {maps.path("warned")},
         ExitWarningsFound,
         {maps.path("warned/b.mp") + QStringLiteral(":0,15") + hidden,
          maps.path("warned/x/C.MP") + QStringLiteral(":0,15") + hidden}},
        {"an error two levels down",
         {maps.path("mixed")},
         ExitErrorsFound,
         {maps.path("mixed/d.mp") + QStringLiteral(":0,15") + hidden,
          maps.path("mixed/x/y/e.mp")
              + QStringLiteral(":40,1: a village entry outside the 16 x 16 map [village-off-map]")}},
        {"files and folders, in the order given",
         {maps.path("mixed/x/y/e.mp"), maps.path("clean"), maps.path("warned/b.mp")},
         ExitErrorsFound,
         {maps.path("mixed/x/y/e.mp")
              + QStringLiteral(":40,1: a village entry outside the 16 x 16 map [village-off-map]"),
          maps.path("warned/b.mp") + QStringLiteral(":0,15") + hidden}},
        {"a map that cannot be read", {maps.path("broken"), maps.path("clean")}, ExitFailure, {}},
        {"a folder without maps", {maps.path("empty"), maps.path("clean")}, ExitFailure, {}},
    };
    for (const Case& c : cases) {
        const ToolRun run = RunTool(QStringList{QStringLiteral("check")} + c.paths);
        EXPECT_EQ(run.status, c.status) << c.what << ": " << run.err.toStdString();
        EXPECT_EQ(run.out.split(u'\n', Qt::SkipEmptyParts), c.lines) << c.what << ":\n" << run.out.toStdString();
        // stderr stays empty whenever problems were found and reported, because those go to
        // stdout; only a failed run writes to stderr.
        EXPECT_EQ(run.err.isEmpty(), c.status != ExitFailure) << c.what << ": " << run.err.toStdString();
    }
    // Checked apart from the table, so the message can be seen for the empty folder on its own.
    EXPECT_TRUE(RunTool({QStringLiteral("check"), maps.path("empty")}).err.contains(QStringLiteral("no map files")));
}

TEST(FolderCheck, JsonListsEveryMapBelowWithTheSeverities)
{
    const Folders maps;
    const ToolRun run =
        RunTool({QStringLiteral("check"), QStringLiteral("--format"), QStringLiteral("json"), maps.path("mixed")});
    EXPECT_EQ(run.status, ExitErrorsFound);
    // If the output is not JSON, the parsed object is empty and so is this array, and the size
    // assertion below stops the test before any indexing.
    const QJsonArray files = QJsonDocument::fromJson(run.out.toUtf8()).object()[QStringLiteral("files")].toArray();
    ASSERT_EQ(files.size(), 2);
    // Files come in the order they are found below the folder: d.mp at the top level before e.mp
    // two levels down.
    EXPECT_EQ(files[0][QStringLiteral("file")].toString(), maps.path("mixed/d.mp"));
    EXPECT_EQ(files[0][QStringLiteral("problems")][0][QStringLiteral("severity")].toString(),
              QStringLiteral("warning"));
    EXPECT_EQ(files[1][QStringLiteral("problems")][0][QStringLiteral("severity")].toString(), QStringLiteral("error"));
}

// A map of every kind of figure: two islands (one round a lake), forest,
// relief, rivers, arctic, sea lanes and villages of two tribes.
struct StatsMap {
    // 20 x 16 gives the 320 cells the stats must report, all ocean until the loops below lay land
    // on it.
    MapGrid grid{20, 16, OceanTile};
    VillageList villages = {{1, 2, 2}, {3, 12, 10}, {3, 13, 10}};
    StatsMap()
    {
        // The first island, 6 x 5 = 30 cells, whose terrain cycles through the first 8 grounds as
        // x + y runs from 2 to 11.
        for (int y = 1; y <= 5; ++y) {
            for (int x = 1; x <= 6; ++x)
                grid.at(x, y) = Tile{.terrain = static_cast<std::uint8_t>((x + y) % 8)};
        }
        // Ocean enclosed by the island counts as a lake and leaves 29 cells, the first size in
        // "largest".
        grid.at(3, 3) = OceanTile;  // a lake
        // The second island, 6 x 4 = 24 forested cells. The x == 10 column gives the 4 hills and
        // the y == 9 row gives the 6 minor-river cells the test expects.
        for (int y = 9; y <= 12; ++y) {
            for (int x = 10; x <= 15; ++x)
                grid.at(x, y) = Tile{.terrain = 4, .kind = ForestedLand, .hills = x == 10, .river = y == 9};
        }
        grid.at(15, 12).major = 1;
        // The whole top row is arctic: 20 of 320 cells, the 6.25 percent share checked for ground
        // 8.
        for (int x = 0; x < 20; ++x)
            grid.at(x, 0) = Tile{.terrain = Arctic, .kind = SpecialTerrain};
        grid.at(18, 5) = SeaLaneTile;
        grid.at(18, 6) = SeaLaneTile;
        // Each village's cell carries its tribe as well, so the grid and the village list agree.
        for (const Village& v : villages)
            grid.at(v.x, v.y).tribe = v.tribe;
    }
};

TEST(Stats, PrintsTheFiguresOfTheStatistics)
{
    const TerrainCatalog& catalog = BuiltProgramArt().catalog;
    const StatsMap map;
    MapFolder folder;
    const QString file = testing::WriteMap(folder, QStringLiteral("stats.mp"), map.grid, map.villages, catalog);
    // Counted in-process so the command's output can be compared with the library's own figures
    // where no hand count is given.
    const MapStatistics expected = CountMap(map.grid, map.villages);
    ASSERT_EQ(expected.landmasses, 2);
    ASSERT_EQ(expected.lakes, 1);

    const ToolRun json = RunTool({QStringLiteral("stats"), file, QStringLiteral("--format"), QStringLiteral("json")});
    ASSERT_EQ(json.status, ExitClean) << json.err.toStdString();
    const QJsonObject stats = QJsonDocument::fromJson(json.out.toUtf8()).object();
    // 20 x 16 = 320.
    EXPECT_EQ(stats[QStringLiteral("cells")].toInteger(), 320);
    const QJsonArray grounds = stats[QStringLiteral("grounds")].toArray();
    ASSERT_EQ(grounds.size(), 11);
    for (int ground = 0; ground < 11; ++ground) {
        EXPECT_EQ(grounds[ground][QStringLiteral("count")].toInteger(), expected.grounds[ground]) << ground;
        EXPECT_EQ(grounds[ground][QStringLiteral("name")].toString(), catalog.terrainNames[ground]);
    }
    EXPECT_DOUBLE_EQ(grounds[8][QStringLiteral("share")].toDouble(), 6.25);  // 20 of 320 cells arctic
    const QJsonObject overlays = stats[QStringLiteral("overlays")].toObject();
    EXPECT_EQ(overlays[QStringLiteral("forests")][QStringLiteral("count")].toInteger(), 24);
    EXPECT_EQ(overlays[QStringLiteral("hills")][QStringLiteral("count")].toInteger(), 4);
    EXPECT_EQ(overlays[QStringLiteral("minorRivers")][QStringLiteral("count")].toInteger(), 6);
    EXPECT_EQ(overlays[QStringLiteral("majorRivers")][QStringLiteral("count")].toInteger(), 0);
    // The JSON share is a percentage rounded to two decimals, so the expected value is rounded the
    // same way.
    EXPECT_DOUBLE_EQ(overlays[QStringLiteral("forests")][QStringLiteral("shareOfLand")].toDouble(),
                     std::round(Percent(24, expected.land) * 100) / 100);
    EXPECT_EQ(stats[QStringLiteral("land")][QStringLiteral("count")].toInteger(), expected.land);
    EXPECT_EQ(stats[QStringLiteral("water")][QStringLiteral("count")].toInteger(), expected.water);
    EXPECT_EQ(stats[QStringLiteral("seaLanes")][QStringLiteral("count")].toInteger(), 2);
    EXPECT_EQ(stats[QStringLiteral("coastLength")].toInteger(), expected.coastLength);
    const QJsonObject landmasses = stats[QStringLiteral("landmasses")].toObject();
    EXPECT_EQ(landmasses[QStringLiteral("count")].toInt(), 2);
    // 29 from the first island less its lake, and 24 from the forested island, largest first.
    EXPECT_EQ(landmasses[QStringLiteral("largest")].toArray(), (QJsonArray{29, 24}));
    EXPECT_EQ(stats[QStringLiteral("lakes")].toInt(), 1);
    const QJsonObject villages = stats[QStringLiteral("villages")].toObject();
    EXPECT_EQ(villages[QStringLiteral("count")].toInt(), 3);
    EXPECT_EQ(villages[QStringLiteral("limit")].toInt(), 84);
    // Index 2 holds the two tribe-3 villages, the same pair the text output below lists by that
    // tribe's name.
    EXPECT_EQ(villages[QStringLiteral("byTribe")][2][QStringLiteral("count")].toInt(), 2);

    const ToolRun text = RunTool({QStringLiteral("stats"), file});
    ASSERT_EQ(text.status, ExitClean);
    for (const QString& line :
         {file + QStringLiteral(": 20 x 16 cells"), QStringLiteral("  %1: 20 (6.3%)").arg(catalog.terrainNames[8]),
          QStringLiteral("landmasses: 2 (largest: 29, 24 cells)"), QStringLiteral("lakes: 1"),
          QStringLiteral("villages: 3 of 84"), QStringLiteral("  %1: 2").arg(catalog.tribes[3].name),
          QStringLiteral("coast length: %1 cell sides").arg(expected.coastLength)}) {
        // Each expected line must match a whole output line, so prefixes or partial lines do not
        // pass.
        EXPECT_TRUE(text.out.split(u'\n').contains(line)) << line.toStdString() << " in\n" << text.out.toStdString();
    }
}

}  // namespace
}  // namespace arvenna

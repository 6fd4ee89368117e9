/*
 * Runs the map tool's check, info, render, stats, help and version commands on maps written into a
 * temporary folder, then compares exit statuses, stdout lines, stderr prefixes and JSON reports
 * with what each case expects. CheckFolder builds a single folder holding a map that checks clean,
 * a faulty map, a map without a village file, a truncated file and a path that is never written.
 * Most tests build one CheckFolder and pass its paths to RunTool, which hands back the status, out
 * and err of a run. RunProgram instead starts the built program as a child process with the
 * display variables removed, so the last test shows the commands work without a display.
 * ParsedObject parses stdout as JSON for the tests that ask for it.
 */
#include "Commands.h"

#include "ToolFixtures.h"
#include "support/MapFolder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace arvenna {
namespace {

using testing::BuiltProgramArt;
using testing::MapFolder;
using testing::RunTool;
using testing::ToolRun;

// Background tile for every map built here; any cell a test does not set keeps this terrain.
constexpr Tile Plains{.terrain = 2};
constexpr Tile SeaLaneTile{.terrain = SeaLane, .kind = SpecialTerrain};

// Expected messages name tribes as the catalog of the built program's art spells them, so no tribe
// name is written into the tests; the index is passed straight to the catalog without a range
// check.
QString Tribe(int tribe)
{
    return BuiltProgramArt().catalog.tribes[tribe].name;
}

// Maps of every outcome of a check, side by side in one folder.
class CheckFolder {
public:
    // All five files share one 16 x 16 grid with an ocean cell at (3, 4), and their village lists
    // decide the outcome. Village entries are tribe, x, y. In faulty.mp the entry {1, 3, 4} stands
    // on that ocean cell and {2, 20, 1} lies past column 15, which gives the two errors the tests
    // expect.
    CheckFolder()
    {
        const TerrainCatalog& catalog = BuiltProgramArt().catalog;
        MapGrid grid(16, 16, Plains);
        grid.at(3, 4) = OceanTile;
        grid.at(15, 15) = SeaLaneTile;  // a map without one has a warning
        // Every village here stands on plains inside the map, so check reports nothing for this
        // file.
        clean = testing::WriteMap(folder, QStringLiteral("clean.mp"), grid, {{1, 1, 1}, {2, 2, 2}, {2, 3, 3}}, catalog);
        faulty = testing::WriteMap(folder, QStringLiteral("faulty.mp"), grid, {{1, 3, 4}, {2, 20, 1}}, catalog);
        // The trailing false leaves out the village file, and that absence alone produces the
        // no-village-file note.
        noVillages = testing::WriteMap(folder, QStringLiteral("novillages.mp"), grid, {}, catalog, false);
        // Written raw, without WriteMap, as eight bytes that the tool reports as shorter than a
        // map must be.
        folder.write(QStringLiteral("truncated.mp"), QByteArray("\x10\x00\x10\x00\x04\x00\x19\x19", 8));
        // Only the path is formed and nothing is written there, so every command fails to open it.
        missing = folder.path(QStringLiteral("missing.mp"));
        truncated = folder.path(QStringLiteral("truncated.mp"));
    }

    MapFolder folder;
    QString clean, faulty, noVillages, truncated, missing;
};

// The exit status follows the worst file named. A note alone keeps ExitClean, errors in any file
// give ExitErrorsFound, and an unreadable file gives ExitFailure while the other files' problems
// are still printed.
TEST(Commands, CheckExitStatusesAndLines)
{
    const CheckFolder maps;
    struct CheckCase {
        const char* what;
        QStringList files;
        int status;
        QStringList lines;  // expected output
    };
    const CheckCase cases[] = {
        {"clean", {maps.clean}, ExitClean, {}},
        {"a note only",
         {maps.noVillages},
         ExitClean,
         {maps.noVillages + ": note: no village file beside the map: it has no villages [no-village-file]"}},
        {"errors",
         {maps.clean, maps.faulty},
         ExitErrorsFound,
         {maps.faulty + ":20,1: a village entry outside the 16 x 16 map [village-off-map]",
          maps.faulty + ":3,4: a village of " + Tribe(1) + " on Ocean [village-terrain]"}},
        {"an unreadable file wins",
         {maps.faulty, maps.missing},
         ExitFailure,
         {maps.faulty + ":20,1: a village entry outside the 16 x 16 map [village-off-map]",
          maps.faulty + ":3,4: a village of " + Tribe(1) + " on Ocean [village-terrain]"}},
    };
    for (const CheckCase& c : cases) {
        const ToolRun run = RunTool(QStringList{QStringLiteral("check")} + c.files);
        EXPECT_EQ(run.status, c.status) << c.what << ": " << run.err.toStdString();
        // Splitting with SkipEmptyParts ignores blank lines and the final newline, but the line
        // order still counts. The faulty map's off-map entry is expected before the ocean one,
        // which is not the order of its village entries.
        EXPECT_EQ(run.out.split(u'\n', Qt::SkipEmptyParts), c.lines) << c.what << ":\n" << run.out.toStdString();
    }
}

// Each unreadable file goes through info, check and render in turn. Every run must fail with
// stderr starting with the program name and the file's path.
TEST(Commands, UnreadableMapsGiveAMessageNamingTheFileAndStatus2)
{
    const CheckFolder maps;
    const QString out = maps.folder.path(QStringLiteral("out.png"));
    for (const QString& file : {maps.truncated, maps.missing}) {
        for (const QStringList& command :
             {QStringList{QStringLiteral("info"), file}, QStringList{QStringLiteral("check"), file},
              QStringList{QStringLiteral("render"), file, out}}) {
            const ToolRun run = RunTool(command);
            EXPECT_EQ(run.status, ExitFailure) << command.join(u' ').toStdString();
            EXPECT_TRUE(run.err.startsWith(QStringLiteral("arvenna-map: ") + file + QStringLiteral(": ")))
                << run.err.toStdString();
            // Only check may write to stdout while failing; info and render must print nothing
            // there.
            EXPECT_TRUE(run.out.isEmpty() || command.front() == QLatin1String("check"));
        }
    }
    // The truncated file's message must say what is wrong with it, not just name the file.
    EXPECT_TRUE(RunTool({QStringLiteral("check"), maps.truncated}).err.contains(QStringLiteral("shorter than")));
    // A render that cannot read its map must not leave a picture behind.
    EXPECT_FALSE(QFile::exists(out));
}

// A header promising more cells than the editor opens is refused before
// anything is allocated, as Open refuses it.
TEST(Commands, AMapLargerThanTheEditorOpensIsRefused)
{
    CheckFolder maps;
    // The file has the same eight-byte length as truncated.mp, yet the expected message is about
    // size and not shortness. That shows the header's cell count is refused before the file length
    // is compared.
    maps.folder.write(QStringLiteral("huge.mp"), QByteArray("\x10\x27\x11\x27\x04\x00\x19\x19", 8));
    const QString huge = maps.folder.path(QStringLiteral("huge.mp"));
    for (const QStringList& command :
         {QStringList{QStringLiteral("info"), huge}, QStringList{QStringLiteral("check"), huge}}) {
        const ToolRun run = RunTool(command);
        EXPECT_EQ(run.status, ExitFailure) << command.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("larger than the editor opens"))) << run.err.toStdString();
    }
}

// Every malformed command line must fail with stderr starting with the program name. The cases
// cover no command, an unknown command, a wrong number of files, bad zoom and region values, an
// unknown output extension, a missing output folder, unknown or conflicting format options, and
// options a command does not take.
TEST(Commands, WrongCommandLinesGiveStatus2)
{
    const CheckFolder maps;
    const QString png = maps.folder.path(QStringLiteral("out.png"));
    const QStringList wrong[] = {
        {},
        {QStringLiteral("draw"), maps.clean},
        {QStringLiteral("info")},
        {QStringLiteral("info"), maps.clean, maps.faulty},
        {QStringLiteral("check")},
        {QStringLiteral("check"), maps.clean, QStringLiteral("--zoom"), QStringLiteral("half")},
        {QStringLiteral("render"), maps.clean},
        {QStringLiteral("render"), maps.clean, maps.folder.path(QStringLiteral("out.gif"))},
        {QStringLiteral("render"), maps.clean, png, QStringLiteral("--zoom"), QStringLiteral("double")},
        {QStringLiteral("render"), maps.clean, png, QStringLiteral("--region"), QStringLiteral("1,2,3")},
        {QStringLiteral("render"), maps.clean, png, QStringLiteral("--region"), QStringLiteral("0,0,0,4")},
        {QStringLiteral("render"), maps.clean, png, QStringLiteral("--region"), QStringLiteral("10,10,7,2")},
        {QStringLiteral("render"), maps.clean, png, QStringLiteral("--region"), QStringLiteral("100,0,2147483647,1")},
        {QStringLiteral("render"), maps.clean, png, QStringLiteral("--json")},
        {QStringLiteral("render"), maps.clean, maps.folder.path(QStringLiteral("no/such/folder.png"))},
        {QStringLiteral("check"), QStringLiteral("--colour"), maps.clean},
        {QStringLiteral("check"), QStringLiteral("--format"), QStringLiteral("xml"), maps.clean},
        {QStringLiteral("check"), QStringLiteral("--json"), QStringLiteral("--format"), QStringLiteral("text"),
         maps.clean},
        {QStringLiteral("render"), maps.clean, png, QStringLiteral("--format"), QStringLiteral("json")},
        {QStringLiteral("stats")},
        {QStringLiteral("stats"), maps.clean, maps.faulty},
        {QStringLiteral("stats"), maps.clean, QStringLiteral("--zoom"), QStringLiteral("half")},
    };
    for (const QStringList& arguments : wrong) {
        const ToolRun run = RunTool(arguments);
        EXPECT_EQ(run.status, ExitFailure) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("arvenna-map: "))) << run.err.toStdString();
    }
    // None of the render lines may create out.png, even those that fail only after the arguments
    // are read.
    EXPECT_FALSE(QFile::exists(png));
}

// Help must mention each command's usage and the --region option; version must begin with the
// program name.
TEST(Commands, HelpAndVersion)
{
    const ToolRun help = RunTool({QStringLiteral("--help")});
    EXPECT_EQ(help.status, ExitClean);
    for (const char* part :
         {"info FILE.mp", "check FILE.mp|DIR...", "stats FILE.mp", "render FILE.mp OUT.png|OUT.bmp", "--region"})
        EXPECT_TRUE(help.out.contains(QLatin1String(part))) << part;
    const ToolRun version = RunTool({QStringLiteral("--version")});
    EXPECT_EQ(version.status, ExitClean);
    EXPECT_TRUE(version.out.startsWith(QStringLiteral("arvenna-map "))) << version.out.toStdString();
}

// The failures are recorded with EXPECT, so a bad parse does not stop the test: an empty object
// comes back and the field checks then fail one by one.
QJsonObject ParsedObject(const QString& text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_TRUE(document.isObject());
    return document.object();
}

// The 20 x 16 grid has 320 cells, five of them on row 0 changed from bare plains; the three
// villages are tribe 1 at (5, 5) and tribe 3 at (6, 6) and (7, 7).
TEST(Commands, InfoCountsCellsOverlaysAndVillages)
{
    const TerrainCatalog& catalog = BuiltProgramArt().catalog;
    MapFolder folder;
    MapGrid grid(20, 16, Plains);
    grid.at(0, 0) = {.terrain = 2, .kind = ForestedLand, .hills = true};
    grid.at(1, 0) = {.terrain = 2, .hills = true, .river = true, .major = 1};
    grid.at(2, 0) = {.terrain = 7, .river = true};
    grid.at(3, 0) = OceanTile;
    // A special-terrain cell with this terrain value is what info counts as undrawable, outside
    // every terrain name.
    grid.at(4, 0) = {.terrain = 6, .kind = SpecialTerrain};
    const QString map =
        testing::WriteMap(folder, QStringLiteral("info.mp"), grid, {{1, 5, 5}, {3, 6, 6}, {3, 7, 7}}, catalog);

    const ToolRun json = RunTool({QStringLiteral("info"), map, QStringLiteral("--json")});
    ASSERT_EQ(json.status, ExitClean) << json.err.toStdString();
    const QJsonObject info = ParsedObject(json.out);
    EXPECT_EQ(info[QStringLiteral("width")].toInt(), 20);
    EXPECT_EQ(info[QStringLiteral("height")].toInt(), 16);
    const QJsonObject villages = info[QStringLiteral("villages")].toObject();
    // The villages object has one key per tribe, so tribes without villages appear with 0, as
    // tribe 8 does below.
    EXPECT_EQ(villages.size(), TribeCount);
    EXPECT_EQ(villages[Tribe(1)].toInt(), 1);
    EXPECT_EQ(villages[Tribe(3)].toInt(), 2);
    EXPECT_EQ(villages[Tribe(8)].toInt(), 0);
    const QJsonObject cells = info[QStringLiteral("cells")].toObject();
    // Forested or not, plains are plains: all but the swamp, ocean and undrawable cells.
    EXPECT_EQ(cells[catalog.terrainNames[2]].toInt(), 20 * 16 - 3);
    EXPECT_EQ(cells[catalog.terrainNames[7]].toInt(), 1);
    EXPECT_EQ(cells[catalog.terrainNames[EntryIndex(PaletteEntry::Ocean)]].toInt(), 1);
    EXPECT_EQ(info[QStringLiteral("undrawable")].toInt(), 1);
    EXPECT_EQ(info[QStringLiteral("forests")].toInt(), 1);
    EXPECT_EQ(info[QStringLiteral("hills")].toInt(), 1);
    EXPECT_EQ(info[QStringLiteral("mountains")].toInt(), 1);
    EXPECT_EQ(info[QStringLiteral("minorRivers")].toInt(), 1);
    EXPECT_EQ(info[QStringLiteral("majorRivers")].toInt(), 1);
    // Home land: the 318 cells of land go to the tribe of the nearest village,
    // the cells below the diagonal between (5, 5) and (6, 6) to tribe 1.
    const QJsonObject homes = info[QStringLiteral("homeLand")].toObject();
    EXPECT_EQ(homes.size(), TribeCount);
    const auto land = [&](int tribe, const char* measure) {
        return homes[Tribe(tribe)].toObject()[QLatin1String(measure)].toInt();
    };
    // 318 = 320 cells minus the ocean at (3, 0) and the undrawable cell at (4, 0). The swamp still
    // counts as land.
    EXPECT_EQ(land(1, "land") + land(3, "land"), 318);
    // Only bounds are checked for tribe 1, so the test does not depend on how cells on the
    // diagonal are shared.
    EXPECT_GE(land(1, "land"), 64);
    EXPECT_LE(land(1, "land"), 64 + 12);
    EXPECT_EQ(land(1, "villageGround"), land(1, "land") - 1);  // the mountains at (1, 0)
    EXPECT_EQ(land(3, "villageGround"), land(3, "land"));
    EXPECT_EQ(land(8, "land"), 0);

    // Without --json the same figures come out as text, first line the path and the size.
    const ToolRun text = RunTool({QStringLiteral("info"), map});
    ASSERT_EQ(text.status, ExitClean);
    EXPECT_TRUE(text.out.startsWith(map + QStringLiteral(": 20 x 16 cells\n"))) << text.out.toStdString();
    EXPECT_TRUE(text.out.contains(QStringLiteral("  ") + Tribe(3) + QStringLiteral(": 2\n"))) << text.out.toStdString();
    EXPECT_TRUE(text.out.contains(
        QStringLiteral("  %1: %2 cells of land, %2 of village ground\n").arg(Tribe(3)).arg(land(3, "land"))))
        << text.out.toStdString();
}

// The JSON report has one entry per file in argument order, including the missing one. That
// missing file is what makes the status ExitFailure.
TEST(Commands, CheckJsonHoldsEveryFileAndProblem)
{
    const CheckFolder maps;
    const ToolRun run = RunTool(
        {QStringLiteral("check"), QStringLiteral("--json"), maps.clean, maps.noVillages, maps.faulty, maps.missing});
    EXPECT_EQ(run.status, ExitFailure);
    const QJsonArray files = ParsedObject(run.out)[QStringLiteral("files")].toArray();
    ASSERT_EQ(files.size(), 4);
    EXPECT_EQ(files[0][QStringLiteral("file")].toString(), maps.clean);
    EXPECT_TRUE(files[0][QStringLiteral("problems")].toArray().isEmpty());

    const QJsonObject note = files[1][QStringLiteral("problems")].toArray().at(0).toObject();
    EXPECT_EQ(note[QStringLiteral("rule")].toString(), QStringLiteral("no-village-file"));
    EXPECT_EQ(note[QStringLiteral("severity")].toString(), QStringLiteral("note"));
    // A note about the whole file has no position, so x and y are JSON null rather than absent
    // numbers.
    EXPECT_TRUE(note[QStringLiteral("x")].isNull());
    EXPECT_TRUE(note[QStringLiteral("y")].isNull());

    const QJsonArray problems = files[2][QStringLiteral("problems")].toArray();
    ASSERT_EQ(problems.size(), 2);
    // The problems keep the order of the text output, so the ocean problem is second.
    const QJsonObject onOcean = problems[1].toObject();
    EXPECT_EQ(onOcean[QStringLiteral("rule")].toString(), QStringLiteral("village-terrain"));
    EXPECT_EQ(onOcean[QStringLiteral("x")].toInt(), 3);
    EXPECT_EQ(onOcean[QStringLiteral("y")].toInt(), 4);
    EXPECT_FALSE(onOcean[QStringLiteral("message")].toString().isEmpty());

    EXPECT_EQ(files[3][QStringLiteral("file")].toString(), maps.missing);
    // An unreadable file carries an error string in place of a list of problems.
    EXPECT_FALSE(files[3][QStringLiteral("error")].toString().isEmpty());
}

// The program itself, as a script runs it on a machine without a display:
// no X server, no Wayland, no Qt platform chosen.
ToolRun RunProgram(const QStringList& arguments)
{
    // This starts the binary named by ARVENNA_MAP_PROGRAM as a child process with the system
    // environment minus the three display variables.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ARVENNA_MAP_PROGRAM), arguments);
    // Waits up to 60 seconds. A crash or kill reports status -1, and the caller compares that
    // against the expected exit code.
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

TEST(Commands, TheProgramRunsWithoutADisplay)
{
    // The cases run in order. The successful render writes clean.png, which the size check after
    // the loop reads, and the later failing render must leave it as it was.
    const CheckFolder maps;
    const QString png = maps.folder.path(QStringLiteral("clean.png"));
    struct ProgramCase {
        QStringList arguments;
        int status;
        // Success paths, including a check that finds errors, must write nothing to stderr.
        bool quiet;  // nothing on stderr
    };
    const ProgramCase cases[] = {
        {{QStringLiteral("--version")}, ExitClean, true},
        {{QStringLiteral("check"), maps.clean}, ExitClean, true},
        {{QStringLiteral("check"), maps.faulty}, ExitErrorsFound, true},
        {{QStringLiteral("check"), maps.truncated}, ExitFailure, false},
        {{QStringLiteral("render"), maps.clean, png, QStringLiteral("--zoom"), QStringLiteral("half")},
         ExitClean,
         true},
        {{QStringLiteral("render"), maps.missing, png}, ExitFailure, false},
    };
    for (const ProgramCase& c : cases) {
        const ToolRun run = RunProgram(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments.join(u' ').toStdString() << ": " << run.err.toStdString();
        EXPECT_EQ(run.err.isEmpty(), c.quiet) << run.err.toStdString();
    }
    // 16 cells at 16 pixels a cell give 256 x 256 pixels at half zoom.
    EXPECT_EQ(QImage(png).size(), QSize(16 * 16, 16 * 16));
}

}  // namespace
}  // namespace arvenna

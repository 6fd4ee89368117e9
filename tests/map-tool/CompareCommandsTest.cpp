/*
 * Tests the diff, merge, merge-villages and text commands on versions of a 16 x 16 map of plains.
 * Versions writes each version with its village file into one folder. It reads maps back through
 * DecodeMapFile and DecodeVillageFile, so merged results are compared as grids and village lists
 * rather than as bytes. The diff tests check the grouped text report, its JSON form, exit statuses
 * and the picture in which changed cells are framed and the rest dimmed. The merge tests check a
 * result written over OURS or to --output, conflict lines on stdout with a summary on stderr, and
 * that bad input leaves OURS as it was. The text test checks the size line, one row per map row
 * and the village list.
 */
#include "Commands.h"

#include "DiffPicture.h"
#include "view/ChangeMarks.h"
#include "ToolFixtures.h"
#include "files/MapFileFormat.h"
#include "files/VillageFileFormat.h"
#include "support/MapFolder.h"
#include "view/CellGeometry.h"

#include <QFile>
#include <QImage>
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
constexpr Tile Grassland{.terrain = 4};
constexpr Tile Desert{.terrain = 1};
constexpr Tile ForestGrassland{.terrain = 4, .kind = ForestedLand};
constexpr Tile PlainsRiver{.terrain = 2, .river = true};

QString Tribe(int tribe)
{
    return BuiltProgramArt().catalog.tribes[tribe].name;
}

// Each version gets these villages unless told otherwise, so a diff shows only the village changes
// a test passes itself.
const VillageList BaseVillages = {{1, 2, 2}, {2, 5, 5}, {3, 9, 9}};

// Versions of one 16 x 16 map of plains in a folder.
class Versions {
public:
    // With withVillageFile false only the map is written, with no village file beside it.
    QString write(const QString& name, const MapGrid& grid, const VillageList& villages = BaseVillages,
                  bool withVillageFile = true) const
    {
        return testing::WriteMap(folder, name, grid, villages, BuiltProgramArt().catalog, withVillageFile);
    }
    QString base() const { return write(QStringLiteral("base.mp"), MapGrid(16, 16, Plains)); }
    // A file that cannot be opened reads as an empty array, so comparing a missing file fails as a
    // mismatch instead of an error.
    QByteArray bytes(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Returns whatever grid DecodeMapFile yields for the bytes.
    MapGrid grid(const QString& path) const { return DecodeMapFile(bytes(path)).grid; }
    VillageList villages(const QString& mapPath) const
    {
        // Reads the village file found beside the map through VillageFilePath, decoded with the
        // catalog's tribes.
        return DecodeVillageFile(bytes(VillageFilePath(mapPath)), BuiltProgramArt().catalog).villages;
    }

    MapFolder folder;
};

// Against BaseVillages, version b drops tribe 1 at (2, 2) and adds tribe 4 at (12, 1), giving two
// village cells. It changes (5, 5) from tribe 2 to 7, keeps (9, 9), and adds (40, 2) off the map.
// Three ground cells also change, so six cells differ in all.
TEST(DiffCommand, ListsTheCellsGroupedByWhatDiffers)
{
    const Versions versions;
    MapGrid changed(16, 16, Plains);
    changed.at(1, 0) = ForestGrassland;
    changed.at(3, 3) = PlainsRiver;
    changed.at(3, 4) = Grassland;
    const QString a = versions.base();
    const QString b =
        versions.write(QStringLiteral("b.mp"), changed, {{7, 5, 5}, {3, 9, 9}, {4, 12, 1}, {5, 40, 2}});
    const ToolRun run = RunTool({QStringLiteral("diff"), a, b});
    EXPECT_EQ(run.status, ExitDiffers) << run.err.toStdString();
    // Each cell is listed once, under the group named by its exact set of changes, but it counts
    // in every category of that set. (1, 0) therefore adds to ground and forest, making ground 2.
    // Within a group cells run in reading order, so 12,1 comes before 2,2.
    const QStringList expected = {
        QStringLiteral("ground (1 cell):"),
        QStringLiteral("  3,4: plains -> grassland"),
        QStringLiteral("ground, forest (1 cell):"),
        QStringLiteral("  1,0: plains -> grassland forest"),
        QStringLiteral("river (1 cell):"),
        QStringLiteral("  3,3: plains -> plains minor river"),
        QStringLiteral("village (2 cells):"),
        QStringLiteral("  12,1: plains -> plains village ") + Tribe(4),
        QStringLiteral("  2,2: plains village ") + Tribe(1) + QStringLiteral(" -> plains"),
        QStringLiteral("tribe (1 cell):"),
        QStringLiteral("  5,5: plains village ") + Tribe(2) + QStringLiteral(" -> plains village ") + Tribe(7),
        QStringLiteral("villages off the map:"),
        QStringLiteral("  40,2: no village -> village ") + Tribe(5),
        QStringLiteral("6 cells differ: ground 2, forest 1, relief 0, river 1, village 2, tribe 1; "
                       "1 village entry off the map"),
    };
    EXPECT_EQ(run.out.split(u'\n', Qt::SkipEmptyParts), expected) << run.out.toStdString();

    const ToolRun json = RunTool({QStringLiteral("diff"), a, b, QStringLiteral("--format"), QStringLiteral("json")});
    EXPECT_EQ(json.status, ExitDiffers);
    const QJsonObject report = QJsonDocument::fromJson(json.out.toUtf8()).object();
    const QJsonArray cells = report[QStringLiteral("cells")].toArray();
    ASSERT_EQ(cells.size(), 6);
    const QJsonObject first = cells[0].toObject();  // reading order: 1,0 first
    EXPECT_EQ(first[QStringLiteral("x")].toInt(), 1);
    EXPECT_EQ(first[QStringLiteral("changes")].toArray(), (QJsonArray{QStringLiteral("ground"), QStringLiteral("forest")}));
    EXPECT_EQ(first[QStringLiteral("b")].toObject()[QStringLiteral("ground")].toString(), QStringLiteral("grassland"));
    EXPECT_TRUE(first[QStringLiteral("b")].toObject()[QStringLiteral("forest")].toBool());
    const QJsonObject counts = report[QStringLiteral("counts")].toObject();
    EXPECT_EQ(counts[QStringLiteral("cells")].toInt(), 6);
    EXPECT_EQ(counts[QStringLiteral("village")].toInt(), 2);
    EXPECT_EQ(counts[QStringLiteral("villagesOffMap")].toInt(), 1);
    // sameSize is true because both versions are 16 x 16.
    EXPECT_TRUE(report[QStringLiteral("sameSize")].toBool());
}

// Each case runs with --png. Besides the status, stderr must contain the given text, and that text
// is empty where stderr is free.
TEST(DiffCommand, ExitStatusesAndBadInput)
{
    const Versions versions;
    const QString base = versions.base();
    const QString same = versions.write(QStringLiteral("same.mp"), MapGrid(16, 16, Plains));
    MapGrid larger(20, 16, Plains);
    larger.at(3, 3) = Desert;    // in the common part
    larger.at(18, 3) = Desert;   // beyond it
    const QString wider = versions.write(QStringLiteral("wider.mp"), larger);
    const QString noVillageFile =
        versions.write(QStringLiteral("bare.mp"), MapGrid(16, 16, Plains), {}, false);
    const QString noVillages = versions.write(QStringLiteral("none.mp"), MapGrid(16, 16, Plains), {});
    versions.folder.write(QStringLiteral("short.mp"), QByteArray("\x10\x00\x10\x00\x04\x00\x19\x19", 8));
    // The file holds text, not map bytes; the .mp name alone does not make it read as a map.
    versions.folder.write(QStringLiteral("notes.mp"), QByteArray("@TRIBE\r\n3,4\r\n"));
    const QString truncated = versions.folder.path(QStringLiteral("short.mp"));
    const QString notAMap = versions.folder.path(QStringLiteral("notes.mp"));
    const QString missing = versions.folder.path(QStringLiteral("missing.mp"));
    const QString png = versions.folder.path(QStringLiteral("diff.png"));
    struct Case {
        const char* what;
        QStringList files;
        int status;
        QString err;  // what stderr must hold
    };
    const Case cases[] = {
        {"the same maps", {base, same}, ExitClean, {}},
        {"no village file against an empty one", {noVillageFile, noVillages}, ExitDiffers, {}},
        {"other sizes", {base, wider}, ExitFailure, QStringLiteral("is 16 x 16 cells and ") + wider + " is 20 x 16"},
        {"a missing map", {base, missing}, ExitFailure, missing + QStringLiteral(": ")},
        {"a truncated map", {truncated, base}, ExitFailure, truncated + QStringLiteral(": ")},
        {"not a map", {base, notAMap}, ExitFailure, notAMap + QStringLiteral(": ")},
    };
    for (const Case& c : cases) {
        const ToolRun run = RunTool(QStringList{QStringLiteral("diff")} + c.files + QStringList{QStringLiteral("--png"), png});
        EXPECT_EQ(run.status, c.status) << c.what << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.err)) << c.what << ": " << run.err.toStdString();
        // For every failing case except the size one, stderr is exactly one line and no picture is
        // left.
        if (c.status == ExitFailure && !c.files.contains(wider)) {
            EXPECT_EQ(run.err.count(u'\n'), 1) << c.what << ": one line";
            EXPECT_FALSE(QFile::exists(png)) << c.what << ": nothing written";
        }
        // Removed after every case so a picture from one case cannot affect the next case's check.
        QFile::remove(png);
    }
    // A size change is said, and the common cells are compared.
    const ToolRun sized = RunTool({QStringLiteral("diff"), base, wider});
    EXPECT_TRUE(sized.out.startsWith(QStringLiteral("size: 16 x 16 -> 20 x 16"))) << sized.out.toStdString();
    EXPECT_TRUE(sized.out.contains(QStringLiteral("  3,3: plains -> desert")));
    // Row 3 cells beyond column 15 exist only in the wider map, so they are not listed.
    EXPECT_FALSE(sized.out.contains(QStringLiteral("18,3")));
    EXPECT_TRUE(RunTool({QStringLiteral("diff"), noVillageFile, noVillages})
                    .out.startsWith(QStringLiteral("village file: only ") + noVillages + QStringLiteral(" has one")));
}

// Only (4, 6) changes. The picture must match the editor view of the new version, with that cell
// framed and every other pixel dimmed.
TEST(DiffCommand, ThePictureFramesChangedCellsAndDimsTheRest)
{
    const Versions versions;
    MapGrid changed(16, 16, Plains);
    changed.at(4, 6) = OceanTile;
    const QString a = versions.base();
    const QString b = versions.write(QStringLiteral("b.mp"), changed);
    const QString png = versions.folder.path(QStringLiteral("diff.png"));
    const ToolRun run =
        RunTool({QStringLiteral("diff"), a, b, QStringLiteral("--png"), png, QStringLiteral("--zoom"), QStringLiteral("half")});
    ASSERT_EQ(run.status, ExitDiffers) << run.err.toStdString();
    const QImage picture = QImage(png).convertToFormat(QImage::Format_RGB32);
    MapGrid shown = changed;
    // EditorView is given only a grid, so the villages both versions share are folded into the
    // cells' tribe field first.
    for (const Village& village : BaseVillages)
        shown.at(village.x, village.y).tribe = village.tribe;
    const QImage view = testing::EditorView(shown, QRect(0, 0, 16, 16), TileSizeAtZoom(2));
    ASSERT_EQ(picture.size(), view.size());
    const QRect changedCell = CellRect(4, 6, TileSizeAtZoom(2));
    EXPECT_EQ(picture.pixel(changedCell.topLeft()), ChangeFrameColour);
    EXPECT_EQ(picture.pixel(changedCell.bottomRight()), ChangeFrameColour);
    // Inside the frame the changed cell keeps the view's own pixel, undimmed.
    EXPECT_EQ(picture.pixel(changedCell.center()), view.pixel(changedCell.center()));
    // The top-left pixel, the centre of the village cell at (2, 2) and the bottom-right pixel all
    // come out dimmed.
    for (const QPoint pixel : {QPoint(0, 0), CellRect(2, 2, 16).center(), QPoint(255, 255)})
        EXPECT_EQ(picture.pixel(pixel), DimmedPixel(view.pixel(pixel))) << pixel.x() << "," << pixel.y();
}

// Ours turns (1, 1) to desert and adds tribe 4 at (4, 4). Theirs changes (14, 14), adds a river at
// (4, 4) and moves tribe 1 from (2, 2) to (3, 2). No aspect of a cell is changed by both sides, so
// the village and the river at (4, 4) both reach the result.
TEST(MergeCommand, MergesThePairOverOursOrIntoTheOutput)
{
    const Versions versions;
    const QString base = versions.base();
    MapGrid ourGrid(16, 16, Plains);
    ourGrid.at(1, 1) = Desert;
    MapGrid theirGrid(16, 16, Plains);
    theirGrid.at(14, 14) = Grassland;
    theirGrid.at(4, 4) = PlainsRiver;
    const QString ours =
        versions.write(QStringLiteral("ours.mp"), ourGrid, {{1, 2, 2}, {2, 5, 5}, {3, 9, 9}, {4, 4, 4}});
    const QString theirs = versions.write(QStringLiteral("theirs.mp"), theirGrid, {{2, 5, 5}, {3, 9, 9}, {1, 3, 2}});
    const QString out = versions.folder.path(QStringLiteral("out.mp"));
    const QByteArray oursBefore = versions.bytes(ours);

    const ToolRun run = RunTool({QStringLiteral("merge"), base, ours, theirs, QStringLiteral("--output"), out});
    EXPECT_EQ(run.status, ExitClean) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    MapGrid expected(16, 16, Plains);
    expected.at(1, 1) = Desert;
    expected.at(14, 14) = Grassland;
    expected.at(4, 4) = PlainsRiver;
    EXPECT_EQ(versions.grid(out), expected);
    // The village file lists them tribe by tribe.
    EXPECT_EQ(versions.villages(out), (VillageList{{1, 3, 2}, {2, 5, 5}, {3, 9, 9}, {4, 4, 4}}));
    // With --output, OURS is left byte for byte as it was.
    EXPECT_EQ(versions.bytes(ours), oursBefore);

    // As git runs it: over OURS.
    EXPECT_EQ(RunTool({QStringLiteral("merge"), base, ours, theirs}).status, ExitClean);
    EXPECT_EQ(versions.bytes(ours), versions.bytes(out));
    EXPECT_EQ(versions.bytes(VillageFilePath(ours)), versions.bytes(VillageFilePath(out)));
}

// Conflicts arise where both sides changed the ground of (1, 1), the tribe at (5, 5) is 2 in base,
// 6 in ours and 7 in theirs, and theirs adds a village on the cell ours turned to ocean. Theirs'
// lone change at (0, 15) still merges.
TEST(MergeCommand, ConflictsAreListedAndKeepOurs)
{
    const Versions versions;
    const QString base = versions.base();
    MapGrid ourGrid(16, 16, Plains);
    ourGrid.at(1, 1) = Desert;
    ourGrid.at(8, 1) = OceanTile;
    MapGrid theirGrid(16, 16, Plains);
    theirGrid.at(1, 1) = Grassland;
    theirGrid.at(0, 15) = Grassland;
    const QString ours = versions.write(QStringLiteral("ours.mp"), ourGrid, {{1, 2, 2}, {6, 5, 5}, {3, 9, 9}});
    const QString theirs =
        versions.write(QStringLiteral("theirs.mp"), theirGrid, {{1, 2, 2}, {7, 5, 5}, {3, 9, 9}, {4, 8, 1}});

    const ToolRun run =
        RunTool({QStringLiteral("merge"), base, ours, theirs, QStringLiteral("--name"), QStringLiteral("maps/west.mp")});
    EXPECT_EQ(run.status, ExitConflicts);
    const QStringList expected = {
        QStringLiteral("maps/west.mp:1,1: both sides changed the cell: base plains, ours desert, theirs grassland [cell]"),
        QStringLiteral("maps/west.mp:8,1: the merge would put a village on arctic, ocean or sea lane: base plains, "
                       "ours ocean, theirs plains village ")
            + Tribe(4) + QStringLiteral(" [village-terrain]"),
        QStringLiteral("maps/west.mp:5,5: both sides changed the village: base plains village ") + Tribe(2)
            + QStringLiteral(", ours plains village ") + Tribe(6) + QStringLiteral(", theirs plains village ") + Tribe(7)
            + QStringLiteral(" [village]"),
    };
    EXPECT_EQ(run.out.split(u'\n', Qt::SkipEmptyParts), expected) << run.out.toStdString();
    // Conflicts go to stdout, one per line, under the --name given; stderr holds only the one
    // summary line with the count.
    EXPECT_EQ(run.err, QStringLiteral("arvenna-map: maps/west.mp: 3 conflicts; each keeps OURS's value\n"));
    MapGrid merged = ourGrid;
    merged.at(0, 15) = Grassland;
    EXPECT_EQ(versions.grid(ours), merged);
    // Theirs' tribe 7 and its village at (8, 1) are both dropped, so the list is ours' own
    // villages in tribe order.
    EXPECT_EQ(versions.villages(ours), (VillageList{{1, 2, 2}, {3, 9, 9}, {6, 5, 5}}));
}

// After each failing case the file named OURS must be unchanged.
TEST(MergeCommand, BadInputWritesNothing)
{
    const Versions versions;
    const QString base = versions.base();
    const QString ours = versions.write(QStringLiteral("ours.mp"), MapGrid(16, 16, Desert));
    const QString wider = versions.write(QStringLiteral("wider.mp"), MapGrid(17, 16, Plains));
    // Seven bytes, one fewer than the truncated files above.
    versions.folder.write(QStringLiteral("short.mp"), QByteArray("\x10\x00\x10\x00\x04\x00\x19", 7));
    const QString truncated = versions.folder.path(QStringLiteral("short.mp"));
    const QString missing = versions.folder.path(QStringLiteral("missing.mp"));
    const QByteArray before = versions.bytes(ours);
    struct Case {
        const char* what;
        QStringList arguments;
        QString err;
    };
    const Case cases[] = {
        {"other sizes", {base, ours, wider}, QStringLiteral("BASE is 16 x 16, OURS 16 x 16, THEIRS 17 x 16")},
        {"a truncated map", {base, ours, truncated}, truncated + QStringLiteral(": ")},
        {"a missing map", {missing, ours, base}, missing + QStringLiteral(": ")},
        {"two files", {base, ours}, QStringLiteral("three files")},
    };
    for (const Case& c : cases) {
        const ToolRun run = RunTool(QStringList{QStringLiteral("merge")} + c.arguments);
        EXPECT_EQ(run.status, ExitFailure) << c.what;
        EXPECT_TRUE(run.err.contains(c.err)) << c.what << ": " << run.err.toStdString();
        EXPECT_EQ(versions.bytes(ours), before) << c.what;
    }
}

// From base {1, 2, 2}, {2, 5, 5}, theirs drops tribe 1 at (2, 2) while ours only changes (5, 5) to
// tribe 6. Both sides add a village, so the merge holds tribes 4, 5 and 6, written over ours.mpp.
TEST(MergeVillagesCommand, MergesVillageFilesAlone)
{
    const Versions versions;
    const TerrainCatalog& catalog = BuiltProgramArt().catalog;
    versions.folder.write(QStringLiteral("base.mpp"), EncodeVillageFile({{1, 2, 2}, {2, 5, 5}}, catalog));
    versions.folder.write(QStringLiteral("ours.mpp"), EncodeVillageFile({{1, 2, 2}, {6, 5, 5}, {4, 7, 7}}, catalog));
    versions.folder.write(QStringLiteral("theirs.mpp"), EncodeVillageFile({{2, 5, 5}, {5, 8, 8}}, catalog));
    const ToolRun run =
        RunTool({QStringLiteral("merge-villages"), versions.folder.path(QStringLiteral("base.mpp")),
                 versions.folder.path(QStringLiteral("ours.mpp")), versions.folder.path(QStringLiteral("theirs.mpp"))});
    EXPECT_EQ(run.status, ExitClean) << run.err.toStdString();
    EXPECT_EQ(DecodeVillageFile(versions.folder.read(QStringLiteral("ours.mpp")), catalog).villages,
              (VillageList{{4, 7, 7}, {5, 8, 8}, {6, 5, 5}}));

    // Ours.mpp now holds the merged list, so at (5, 5) base has tribe 2, ours 6 and theirs 3: a
    // conflict. The message has no terrain words because no map is read.
    versions.folder.write(QStringLiteral("theirs.mpp"), EncodeVillageFile({{1, 2, 2}, {3, 5, 5}}, catalog));
    const ToolRun conflict =
        RunTool({QStringLiteral("merge-villages"), versions.folder.path(QStringLiteral("base.mpp")),
                 versions.folder.path(QStringLiteral("ours.mpp")), versions.folder.path(QStringLiteral("theirs.mpp")),
                 QStringLiteral("--name"), QStringLiteral("west.mpp")});
    EXPECT_EQ(conflict.status, ExitConflicts);
    EXPECT_EQ(conflict.out, QStringLiteral("west.mpp:5,5: both sides changed the village: base village ") + Tribe(2)
                                + QStringLiteral(", ours village ") + Tribe(6) + QStringLiteral(", theirs village ")
                                + Tribe(3) + QStringLiteral(" [village]\n"));
}

TEST(TextCommand, PrintsSizeRowsAndVillages)
{
    const Versions versions;
    MapGrid grid(16, 16, OceanTile);
    grid.at(0, 0) = ForestGrassland;
    grid.at(1, 0) = {.terrain = 2, .hills = true, .river = true, .major = 1};
    grid.at(2, 0) = {.terrain = Arctic, .kind = SpecialTerrain, .hills = true};
    grid.at(3, 0) = {.terrain = 7, .major = 1};
    grid.at(15, 10) = {.terrain = SeaLane, .kind = SpecialTerrain};
    const QString map = versions.write(QStringLiteral("text.mp"), grid, {{3, 0, 0}, {8, 20, 20}});
    const ToolRun run = RunTool({QStringLiteral("text"), map});
    ASSERT_EQ(run.status, ExitClean) << run.err.toStdString();
    // One size line, two header lines, 16 row lines and three village lines: the count and one per
    // village.
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1 + 2 + 16 + 3);
    EXPECT_EQ(lines[0], QStringLiteral("size 16 x 16"));
    // lines[3] is row 0: a two-character label and a space, then two characters per cell, 32 for
    // 16 cells.
    EXPECT_EQ(lines[3], QStringLiteral(" 0 G.pXahw!o.o.o.o.o.o.o.o.o.o.o.o."));
    // lines[13] is row 10, whose last cell is the sea lane at (15, 10).
    EXPECT_EQ(lines[13], QStringLiteral("10 o.o.o.o.o.o.o.o.o.o.o.o.o.o.o.l."));
    EXPECT_EQ(lines[19], QStringLiteral("villages 2"));
    EXPECT_EQ(lines[20], QStringLiteral("0,0 ") + Tribe(3));
    // The entry at (20, 20) lies off the 16 x 16 map but is still listed.
    EXPECT_EQ(lines[21], QStringLiteral("20,20 ") + Tribe(8));
    const ToolRun bare = RunTool({QStringLiteral("text"), map, QStringLiteral("--no-villages")});
    // --no-villages drops the three village lines and leaves the rest.
    EXPECT_EQ(bare.out.split(u'\n', Qt::SkipEmptyParts).size(), 1 + 2 + 16);
}

}  // namespace
}  // namespace arvenna

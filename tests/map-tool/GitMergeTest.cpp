// Maps kept in a real git repository, set up with the lines of the README's
// "Maps in git": two branches merged cleanly and with conflicts, and git
// diff showing a map's rows.
#include "ToolFixtures.h"
#include "files/MapFileFormat.h"
#include "files/VillageFileFormat.h"
#include "support/MapFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace arvenna {
namespace {

using testing::BuiltProgramArt;

constexpr Tile Plains{.terrain = 2};
constexpr Tile Desert{.terrain = 1};
constexpr Tile Tundra{.terrain = 0};
constexpr Tile Grassland{.terrain = 4};
constexpr Tile ForestGrassland{.terrain = 4, .kind = ForestedLand};

// The indented lines right under the README's "## Maps in git" heading.
QStringList ReadmeGitSetup()
{
    // ARVENNA_README is a path given to the compiler; a failed open leaves the list empty, which
    // SetUp then rejects.
    QFile readme(QStringLiteral(ARVENNA_README));
    EXPECT_TRUE(readme.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(readme.readAll()).split(u'\n');
    QStringList commands;
    // indexOf gives -1 when the heading is missing, and the heading >= 0 test in the loop then
    // returns an empty list.
    const qsizetype heading = lines.indexOf(QStringLiteral("## Maps in git"));
    // Scanning stops at the next heading. Unindented prose before the block is skipped, and the
    // first unindented line after it ends the block.
    for (qsizetype i = heading + 1; heading >= 0 && i < lines.size() && !lines[i].startsWith(u'#'); ++i) {
        if (lines[i].startsWith(QStringLiteral("    ")))
            commands << lines[i].trimmed();
        else if (!commands.isEmpty())
            break;
    }
    return commands;
}

struct Outcome {
    // -1 also stands for a process that crashed, never ran or did not finish normally.
    int status = -1;
    QString output;  // stdout and stderr together, as a person sees them
};

class GitRepository : public ::testing::Test {
protected:
    void SetUp() override
    {
        git_ = QStandardPaths::findExecutable(QStringLiteral("git"));
        ASSERT_FALSE(git_.isEmpty()) << "git is not installed";
        ASSERT_TRUE(home_.isValid() && work_.isValid());
        // The map maker's own git settings and the system's stay out.
        environment_ = QProcessEnvironment::systemEnvironment();
        // A temporary HOME and no system config make git read only the settings this test and the
        // README's commands make.
        environment_.insert(QStringLiteral("HOME"), home_.path());
        environment_.insert(QStringLiteral("GIT_CONFIG_NOSYSTEM"), QStringLiteral("1"));
        // The built tool's folder goes first on PATH, so commands the README sets up in git can
        // run it by name; entries are joined with ':' as on POSIX.
        environment_.insert(QStringLiteral("PATH"), QFileInfo(QStringLiteral(ARVENNA_MAP_PROGRAM)).absolutePath()
                                                        + u':' + environment_.value(QStringLiteral("PATH")));
        // The branch is named main because the tests branch from "main".
        ASSERT_EQ(git({QStringLiteral("init"), QStringLiteral("-q"), QStringLiteral("-b"), QStringLiteral("main")}).status, 0);
        // An identity and no signing, so the commits below need nothing from the machine's setup.
        for (const auto& [key, value] : {std::pair{"user.name", "Map Maker"}, std::pair{"user.email", "maker@example.org"},
                                         std::pair{"commit.gpgsign", "false"}})
            git({QStringLiteral("config"), QLatin1String(key), QLatin1String(value)});

        const QStringList setup = ReadmeGitSetup();
        // Fewer than five lines means the README block was not found or was cut short.
        ASSERT_GE(setup.size(), 5) << "the README's setup lines were not found";
        for (const QString& command : setup) {
            const Outcome run = shell(command);
            ASSERT_EQ(run.status, 0) << command.toStdString() << ": " << run.output.toStdString();
        }
    }

    Outcome process(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.setProcessEnvironment(environment_);
        process.setWorkingDirectory(work_.path());
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        // On a timeout the failure is recorded, but the outcome is still returned, with status -1
        // unless the process has exited.
        EXPECT_TRUE(process.waitForFinished(60000)) << arguments.join(u' ').toStdString();
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAll())};
    }
    Outcome git(const QStringList& arguments) { return process(git_, arguments); }
    Outcome shell(const QString& command) { return process(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command}); }
    void commit(const QString& message)
    {
        // Stages every change, new files included, so both map files always go into the commit.
        git({QStringLiteral("add"), QStringLiteral("-A")});
        const Outcome run = git({QStringLiteral("commit"), QStringLiteral("-q"), QStringLiteral("-m"), message});
        ASSERT_EQ(run.status, 0) << run.output.toStdString();
    }
    void checkout(const QStringList& arguments)
    {
        const Outcome run = git(QStringList{QStringLiteral("checkout"), QStringLiteral("-q")} + arguments);
        ASSERT_EQ(run.status, 0) << run.output.toStdString();
    }

    QString path(const QString& name) const { return QDir(work_.path()).filePath(name); }
    // Writes the grid and its village file together, the pair every test below commits and merges.
    void writeMap(const MapGrid& grid, const VillageList& villages)
    {
        const TerrainCatalog& catalog = BuiltProgramArt().catalog;
        for (const auto& [name, bytes] : {std::pair{QStringLiteral("maps/west.mp"), EncodeMapFile(grid)},
                                          std::pair{QStringLiteral("maps/west.mpp"), EncodeVillageFile(villages, catalog)}}) {
            QDir(work_.path()).mkpath(QStringLiteral("maps"));
            QFile file(path(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
    }
    QByteArray bytes(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    MapGrid grid() const { return DecodeMapFile(bytes(QStringLiteral("maps/west.mp"))).grid; }
    VillageList villages() const
    {
        return DecodeVillageFile(bytes(QStringLiteral("maps/west.mpp")), BuiltProgramArt().catalog).villages;
    }

    // The base on main; `ours` and `theirs` each a branch from it with the
    // map changed by `edit`.
    template <typename Edit>
    void branch(const QString& name, const QString& from, Edit edit)
    {
        checkout({QStringLiteral("-b"), name, from});
        MapGrid map = grid();
        VillageList list = villages();
        edit(map, list);
        writeMap(map, list);
        commit(name);
    }

    QString git_;
    QTemporaryDir home_;
    QTemporaryDir work_;
    QProcessEnvironment environment_;
};

// Villages as tribe, x, y.
const VillageList BaseVillages = {{1, 2, 2}, {2, 5, 5}, {3, 12, 9}};

TEST_F(GitRepository, BranchesThatChangedDifferentPartsMergeWithoutConflict)
{
    writeMap(MapGrid(16, 16, Plains), BaseVillages);
    commit(QStringLiteral("base"));
    branch(QStringLiteral("west"), QStringLiteral("main"), [](MapGrid& map, VillageList& list) {
        map.at(1, 1) = Desert;
        map.at(3, 3) = ForestGrassland;
        list.push_back({4, 2, 6});  // a village added
    });
    // Made last, so the merge below runs from "east" and brings "west" into it.
    branch(QStringLiteral("east"), QStringLiteral("main"), [](MapGrid& map, VillageList& list) {
        map.at(14, 1) = Tundra;
        list[2].tribe = 7;  // another tribe
        list[1] = {2, 9, 5};  // a village moved
    });

    const Outcome merge = git({QStringLiteral("merge"), QStringLiteral("--no-edit"), QStringLiteral("west")});
    ASSERT_EQ(merge.status, 0) << merge.output.toStdString();
    MapGrid expected(16, 16, Plains);
    expected.at(1, 1) = Desert;
    expected.at(3, 3) = ForestGrassland;
    expected.at(14, 1) = Tundra;
    EXPECT_TRUE(grid() == expected);
    // The merged list comes back sorted by tribe, with west's added village, east's move and
    // east's tribe change together.
    EXPECT_EQ(villages(), (VillageList{{1, 2, 2}, {2, 9, 5}, {4, 2, 6}, {7, 12, 9}}));
    // Empty porcelain output means the merge committed everything and left no stray or unmerged
    // files.
    EXPECT_TRUE(git({QStringLiteral("status"), QStringLiteral("--porcelain")}).output.isEmpty());

    // git diff shows the rows that changed, cell codes and all.
    const Outcome diff = git({QStringLiteral("diff"), QStringLiteral("main"), QStringLiteral("HEAD"), QStringLiteral("--"),
                          QStringLiteral("maps/west.mp")});
    EXPECT_FALSE(diff.output.contains(QStringLiteral("Binary files"))) << diff.output.toStdString();
    EXPECT_TRUE(diff.output.contains(QStringLiteral("\n- 3 p.p.p.p.p.")) && diff.output.contains(QStringLiteral("\n+ 3 p.p.p.G.p.")))
        << diff.output.toStdString();
    // Row 1 gains desert at x 1 from west and tundra at x 14 from east in one changed row.
    EXPECT_TRUE(diff.output.contains(QStringLiteral("\n+ 1 p.d.p.p.p.p.p.p.p.p.p.p.p.p.t.p.")))
        << diff.output.toStdString();
}

TEST_F(GitRepository, AConflictStopsTheMergeAndListsTheCells)
{
    writeMap(MapGrid(16, 16, Plains), BaseVillages);
    commit(QStringLiteral("base"));
    branch(QStringLiteral("mine"), QStringLiteral("main"), [](MapGrid& map, VillageList& list) {
        map.at(1, 1) = Desert;
        map.at(8, 8) = Grassland;
        list[1].tribe = 6;
    });
    branch(QStringLiteral("other"), QStringLiteral("main"), [](MapGrid& map, VillageList& list) {
        map.at(1, 1) = Tundra;
        map.at(15, 15) = Grassland;
        list[1].tribe = 8;
    });

    // HEAD is "other", so in the messages "ours" is other's tundra and "theirs" is mine's desert.
    const Outcome merge = git({QStringLiteral("merge"), QStringLiteral("--no-edit"), QStringLiteral("mine")});
    EXPECT_NE(merge.status, 0);
    EXPECT_TRUE(merge.output.contains(QStringLiteral("maps/west.mp:1,1: both sides changed the cell: base plains, "
                                                     "ours tundra, theirs desert [cell]")))
        << merge.output.toStdString();
    // Both branches changed the tribe of the village at 5,5, to 6 and to 8.
    EXPECT_TRUE(merge.output.contains(QStringLiteral("maps/west.mpp:5,5: both sides changed the village")))
        << merge.output.toStdString();
    EXPECT_TRUE(merge.output.contains(QStringLiteral("CONFLICT (content): Merge conflict in maps/west.mp")));
    const QStringList unmerged =
        git({QStringLiteral("diff"), QStringLiteral("--name-only"), QStringLiteral("--diff-filter=U")})
            .output.split(u'\n', Qt::SkipEmptyParts);
    // Both files stay unmerged, because each had a conflict.
    EXPECT_EQ(unmerged, (QStringList{QStringLiteral("maps/west.mp"), QStringLiteral("maps/west.mpp")}));
    // The work tree holds the merge, this branch's value in the conflicting places.
    MapGrid expected(16, 16, Plains);
    // At the conflicting cell the work tree keeps ours, tundra, while both sides' changes
    // elsewhere are applied.
    expected.at(1, 1) = Tundra;
    expected.at(8, 8) = Grassland;
    expected.at(15, 15) = Grassland;
    EXPECT_TRUE(grid() == expected);
    // The conflicting village keeps ours, tribe 8, and again the list is ordered by tribe.
    EXPECT_EQ(villages(), (VillageList{{1, 2, 2}, {3, 12, 9}, {8, 5, 5}}));
}

}  // namespace
}  // namespace arvenna

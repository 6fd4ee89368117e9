// Comparing and merging versions of large maps: arvenna-map diff and merge as
// whole processes on 1000 x 1000 maps with 1 % of the cells changed, the
// comparison and merge alone, and the next change from a cell of a
// 4000 x 4000 map (F8 in the editor's Compare).

#include "BenchmarkSupport.h"

#include "compare/MapComparison.h"
#include "compare/MapMerge.h"
#include "files/MapFileFormat.h"
#include "files/VillageFileFormat.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

namespace arvenna {
namespace {

constexpr int LargeSide = 1000;
constexpr int HugeSide = 4000;

// A version of a map: its cells (with their villages' tribes) and its list.
struct Version {
    MapGrid grid;
    VillageList villages;
};

// A map of random cells with the 84 villages a map may hold, on land.
Version BaseVersion(int side)
{
    Version version{RandomCells(side, 7, false), {}};
    std::mt19937 random(11);
    while (version.villages.size() < std::size_t{MaxPlacedVillages}) {
        const int x = static_cast<int>(random() % side);
        const int y = static_cast<int>(random() % side);
        Tile& cell = version.grid.at(x, y);
        if (!IsLand(cell) || cell.tribe != 0)
            continue;
        cell.tribe = static_cast<std::uint8_t>(1 + version.villages.size() % TribeCount);
        version.villages.push_back({cell.tribe, std::int16_t(x), std::int16_t(y)});
    }
    return version;
}

// `base` with a hundredth of the cells of columns [left, right) given other
// grounds and overlays (their villages stay), and one village of another tribe.
Version ChangedVersion(const Version& base, int left, int right, unsigned seed)
{
    Version version = base;
    std::mt19937 random(seed);
    const int side = base.grid.height();
    const std::int64_t changes = std::int64_t(side) * side / 100;
    for (std::int64_t done = 0; done < changes;) {
        const int x = left + static_cast<int>(random() % (right - left));
        const int y = static_cast<int>(random() % side);
        Tile& cell = version.grid.at(x, y);
        const Tile before = base.grid.at(x, y);
        if (!(cell == before) || before.tribe != 0)
            continue;
        cell.kind = static_cast<std::uint8_t>((before.kind + 1 + random() % 2) % 3);
        cell.terrain = static_cast<std::uint8_t>(cell.kind == SpecialTerrain ? random() % SpecialTerrainCount
                                                                             : random() % LandTerrainCount);
        ++done;
    }
    for (Village& village : version.villages) {
        if (village.x >= left && village.x < right) {
            village.tribe = static_cast<std::uint8_t>(village.tribe % TribeCount + 1);
            version.grid.at(village.x, village.y).tribe = village.tribe;
            break;
        }
    }
    return version;
}

// The versions as files: base.mp, ours.mp (changes in the west half) and
// theirs.mp (in the east half), each with its village file.
class MapFiles {
public:
    MapFiles()
    {
        const Version base = BaseVersion(LargeSide);
        write(QStringLiteral("base.mp"), base);
        write(QStringLiteral("ours.mp"), ChangedVersion(base, 0, LargeSide / 2, 21));
        write(QStringLiteral("theirs.mp"), ChangedVersion(base, LargeSide / 2, LargeSide, 22));
    }
    QString path(const char* name) const { return folder_.filePath(QLatin1String(name)); }

private:
    void write(const QString& name, const Version& version) const
    {
        for (const auto& [file, bytes] :
             {std::pair{name, EncodeMapFile(version.grid)},
              std::pair{VillageFilePath(name), EncodeVillageFile(version.villages, LoadedPictures().catalog)}}) {
            QFile out(folder_.filePath(file));
            if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
                qFatal("cannot write %s", qPrintable(file));
        }
    }

    QTemporaryDir folder_;
};

const MapFiles& LargeMapFiles()
{
    static const MapFiles files;
    return files;
}

// Runs arvenna-map from the program folder, its output thrown away, and
// returns its exit status.
int RunMapTool(const QStringList& arguments)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(ProgramFolder + QStringLiteral("arvenna-map"), arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        qFatal("arvenna-map %s did not finish", qPrintable(arguments.join(u' ')));
    return process.exitCode();
}

void DiffProcess(benchmark::State& bench)
{
    const MapFiles& files = LargeMapFiles();
    const QStringList arguments = {QStringLiteral("diff"), files.path("base.mp"), files.path("ours.mp")};
    for (auto _ : bench) {
        if (RunMapTool(arguments) != 1)
            bench.SkipWithError("diff did not find the maps different");
    }
}
BENCHMARK(DiffProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

void MergeProcess(benchmark::State& bench)
{
    const MapFiles& files = LargeMapFiles();
    const QStringList arguments = {QStringLiteral("merge"),    files.path("base.mp"), files.path("ours.mp"),
                                   files.path("theirs.mp"), QStringLiteral("--output"), files.path("merged.mp")};
    for (auto _ : bench) {
        if (RunMapTool(arguments) != 0)
            bench.SkipWithError("the merge met conflicts");
    }
}
BENCHMARK(MergeProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

void CompareLargeMaps(benchmark::State& bench)
{
    const Version base = BaseVersion(LargeSide);
    const Version changed = ChangedVersion(base, 0, LargeSide, 21);
    for (auto _ : bench) {
        const MapComparison comparison(base.grid, changed.grid);
        benchmark::DoNotOptimize(comparison.changedCells());
    }
}
BENCHMARK(CompareLargeMaps)->Unit(benchmark::kMillisecond);

void MergeLargeMaps(benchmark::State& bench)
{
    const Version base = BaseVersion(LargeSide);
    const Version ours = ChangedVersion(base, 0, LargeSide / 2, 21);
    const Version theirs = ChangedVersion(base, LargeSide / 2, LargeSide, 22);
    for (auto _ : bench) {
        const MergedMap merged =
            MergeMaps({base.grid, base.villages}, {ours.grid, ours.villages}, {theirs.grid, theirs.villages});
        benchmark::DoNotOptimize(merged.grid.cells().data());
    }
}
BENCHMARK(MergeLargeMaps)->Unit(benchmark::kMillisecond);

// Compare With... on a 4000 x 4000 map: the comparison made once.
void CompareHugeMaps(benchmark::State& bench)
{
    const MapGrid base = RandomCells(HugeSide, 7, false);
    const MapGrid changed = ChangedVersion({base, {}}, 0, HugeSide, 21).grid;
    for (auto _ : bench) {
        const MapComparison comparison(base, changed);
        benchmark::DoNotOptimize(comparison.changedCells());
    }
}
BENCHMARK(CompareHugeMaps)->Unit(benchmark::kMillisecond);

// F8 on a 4000 x 4000 map: with 1 % of the cells changed, from a cell
// anywhere; and the longest way, to the one change at the far end.
void NextChangeOnHugeMap(benchmark::State& bench)
{
    const MapGrid base = RandomCells(HugeSide, 7, false);
    MapGrid changed = base;
    if (bench.range(0) == 0) {
        changed = ChangedVersion({base, {}}, 0, HugeSide, 21).grid;
    } else {
        changed.at(HugeSide - 1, HugeSide - 1).terrain ^= 1;
    }
    const MapComparison comparison(base, changed);
    std::mt19937 random(5);
    for (auto _ : bench) {
        const QPoint from = bench.range(0) == 0 ? QPoint(int(random() % HugeSide), int(random() % HugeSide))
                                                 : QPoint(0, 0);
        benchmark::DoNotOptimize(comparison.next(from));
        benchmark::DoNotOptimize(comparison.previous(from));
    }
}
BENCHMARK(NextChangeOnHugeMap)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace arvenna

// The map's figures and overlays, as the editor computes them after a stroke
// step, and `arvenna-map check` of a folder of game-sized maps.
#include "BenchmarkSupport.h"

#include "Commands.h"
#include "analysis/MapAnalysis.h"
#include "analysis/MapPatch.h"
#include "analysis/SymmetryAudit.h"
#include "analysis/WholeMapCheck.h"
#include "files/MapFileFormat.h"
#include "files/VillageFileFormat.h"
#include "generate/Generator.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include <map>

namespace {

using namespace arvenna;

// Generated maps, as a map maker's look: 110 x 109 (the largest game size)
// and 1000 x 1000, made once.
const GeneratedMap& MapOfSide(int side)
{
    static std::map<int, GeneratedMap> maps;
    auto found = maps.find(side);
    if (found == maps.end()) {
        const int height = side == 110 ? 109 : side;
        found = maps.emplace(side, GenerateMap({side, height, 5, 40, MostVillagesPerTribe(TribeCount)})).first;
    }
    return found->second;
}

const char* OverlayName(AnalysisOverlay overlay)
{
    switch (overlay) {
    case AnalysisOverlay::None:
        return "none";
    case AnalysisOverlay::Landmasses:
        return "landmasses";
    case AnalysisOverlay::TribeLands:
        return "tribe lands";
    case AnalysisOverlay::SeaLaneDistance:
        return "sea lanes";
    case AnalysisOverlay::Problems:
        return "problems";
    }
    return "";
}

// After each stroke step (here a 5 x 5 brush of grassland moving one cell)
// the editor takes the changed cells (MapPatch) on the interface thread,
// brings its copy of the map up to date with them and finds every figure
// and the overlay shown (on a 1000 x 1000 map, on a worker thread). The
// Problems overlay runs the whole check.
void AnalysisAfterAStrokeStep(benchmark::State& state)
{
    const GeneratedMap& map = MapOfSide(static_cast<int>(state.range(0)));
    const auto overlay = static_cast<AnalysisOverlay>(state.range(1));
    state.SetLabel(OverlayName(overlay));
    const TerrainCatalog& names = LoadedPictures().catalog;
    MapGrid painted = map.grid;
    MapGrid copy = map.grid;
    VillageList villages = map.villages;
    int step = 0;
    for (auto _ : state) {
        MapChanges changes;
        const int centreX = 2 + step % (painted.width() - 4);
        const int centreY = 2 + (step / (painted.width() - 4) * 5) % (painted.height() - 4);
        ++step;
        for (int y = centreY - 2; y <= centreY + 2; ++y) {
            for (int x = centreX - 2; x <= centreX + 2; ++x) {
                painted.at(x, y) = Tile{.terrain = 4, .tribe = painted.at(x, y).tribe};
                changes.add({x, y});
            }
        }
        ApplyPatch(PatchOf(painted, changes, map.villages), copy, villages);
        MapAnalysis analysis = AnalyseMap(copy, villages, overlay);
        if (overlay == AnalysisOverlay::Problems) {
            const std::vector<MapProblem> problems =
                CheckWholeMap({copy, villages, true, {}}, names, analysis.regions, FindSeaLaneDistances(copy));
            benchmark::DoNotOptimize(ProblemMarks(problems, copy.size()));
        }
        benchmark::DoNotOptimize(analysis);
    }
}
BENCHMARK(AnalysisAfterAStrokeStep)
    ->ArgNames({"side", "overlay"})
    ->ArgsProduct({{110, 1000}, {0, 1, 2, 3, 4}})
    ->Unit(benchmark::kMillisecond);

// Each part on its own, without the copy.
void AnalysisPart(benchmark::State& state)
{
    const GeneratedMap& map = MapOfSide(static_cast<int>(state.range(0)));
    const TerrainCatalog& names = LoadedPictures().catalog;
    const int part = static_cast<int>(state.range(1));
    const char* labels[] = {"copy of the grid",     "statistics with regions",     "regions (landmasses)",
                            "tribe lands",          "sea lane distances",          "whole check",
                            "symmetry audit (mirror both)", "patch of a 5 x 5 brush"};
    state.SetLabel(labels[part]);
    for (auto _ : state) {
        switch (part) {
        case 0:
            benchmark::DoNotOptimize(MapGrid(map.grid));
            break;
        case 1:
            benchmark::DoNotOptimize(CountMap(map.grid, map.villages));
            break;
        case 2:
            benchmark::DoNotOptimize(FindRegions(map.grid));
            break;
        case 3:
            benchmark::DoNotOptimize(FindTribeLands(map.grid));
            break;
        case 4:
            benchmark::DoNotOptimize(FindSeaLaneDistances(map.grid));
            break;
        case 5:
            benchmark::DoNotOptimize(CheckWholeMap({map.grid, map.villages, true, {}}, names));
            break;
        case 6:
            benchmark::DoNotOptimize(AuditSymmetry(map.grid, {Symmetry::MirrorBoth, 0, true}));
            break;
        default: {
            MapChanges changes;
            for (int y = 10; y < 15; ++y) {
                for (int x = 20; x < 25; ++x)
                    changes.add({x, y});
            }
            benchmark::DoNotOptimize(PatchOf(map.grid, changes, map.villages));
            break;
        }
        }
    }
}
BENCHMARK(AnalysisPart)
    ->ArgNames({"side", "part"})
    ->ArgsProduct({{110, 1000}, {0, 1, 2, 3, 4, 5, 6, 7}})
    ->Unit(benchmark::kMicrosecond);

// `arvenna-map check DIR` of 1000 maps of 110 x 109 with their village files
// (ten generated maps, each written a hundred times), on every core.
void CheckAFolderOfMaps(benchmark::State& state)
{
    static QTemporaryDir folder;
    static const bool written = [] {
        const TerrainCatalog& names = LoadedPictures().catalog;
        for (int seed = 0; seed < 10; ++seed) {
            const GeneratedMap map = GenerateMap({110, 109, static_cast<std::uint64_t>(seed + 1), 40, 8});
            const QByteArray mapBytes = EncodeMapFile(map.grid);
            const QByteArray villageBytes = EncodeVillageFile(map.villages, names);
            for (int copy = 0; copy < 100; ++copy) {
                const QString sub = folder.filePath(QStringLiteral("set%1").arg(copy % 10));
                QDir().mkpath(sub);
                const QString path = sub + QStringLiteral("/map%1-%2.mp").arg(seed).arg(copy);
                QFile mapFile(path);
                QFile villageFile(path + u'p');
                if (!mapFile.open(QIODevice::WriteOnly) || !villageFile.open(QIODevice::WriteOnly))
                    std::abort();
                mapFile.write(mapBytes);
                villageFile.write(villageBytes);
            }
        }
        return true;
    }();
    benchmark::DoNotOptimize(written);
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    ToolContext context{ProgramFolder, outStream, errStream, false, {}};
    for (auto _ : state) {
        out.clear();
        const int status = RunCommandLine({QStringLiteral("check"), folder.path()}, context);
        if (status == ExitFailure)
            state.SkipWithError("the check could not run");
        benchmark::DoNotOptimize(status);
    }
}
BENCHMARK(CheckAFolderOfMaps)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

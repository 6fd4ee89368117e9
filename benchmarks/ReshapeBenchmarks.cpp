// Speed of Map > Resize, its undo and Map > Replace on a 1000 x 1000 map
// opened from its file, and of the first full HD frame after each.
#include "BenchmarkSupport.h"
#include "app/MapWidget.h"
#include "app/QtPlatform.h"
#include "editing/CellEdits.h"
#include "editing/EditRefusals.h"
#include "editing/ReplaceLook.h"
#include "editing/Reshape.h"
#include "files/MapFiles.h"
#include "files/VillageFileFormat.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace arvenna {
namespace {

constexpr int Side = 1000;
constexpr QSize FullHD(1920, 1080);
const MapReshape Shrink = ResizeTo({Side, Side}, {900, 900}, MapAnchor::Centre, OceanTile);
// Grassland and plains in turn, so that each Replace changes the cells the one before made.
constexpr int Grassland = 4;
constexpr int Plains = 2;

// A random 1000 x 1000 map with 84 villages in its middle, written to files
// and read back as Open reads them.
LoadedMap OpenedMap()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("large.mp"));
    WriteRandomMapFile(path, Side);
    VillageList villages;
    for (int i = 0; i < MaxPlacedVillages; ++i)
        villages.push_back({static_cast<std::uint8_t>(1 + i % TribeCount), static_cast<std::int16_t>(100 + i * 9),
                            static_cast<std::int16_t>(500 + i % 7 * 40)});
    QFile villageFile(VillageFilePath(path));
    if (!villageFile.open(QIODevice::WriteOnly)
        || villageFile.write(EncodeVillageFile(villages, LoadedPictures().catalog)) < 0)
        std::abort();
    villageFile.close();
    LoadedMap loaded = LoadMapFiles(path, LoadedPictures().catalog);
    if (!loaded.grid)
        std::abort();
    return loaded;
}

void OpenIn(EditorState& state)
{
    LoadedMap loaded = OpenedMap();
    state.document.replaceMap(std::move(*loaded.grid), std::move(loaded.villages), {}, false, false);
    state.loaded.catalog = LoadedPictures().catalog;
}

void Resize(EditorState& state, Platform& platform)
{
    ReshapeMap(state.document, platform, state.loaded.catalog.tribes, EditKind::Resize, Shrink);
}

// Replace of grassland by plains (or back) in the whole map, as Map > Replace makes it.
void Replace(EditorState& state, Platform& platform, int n)
{
    const ReplaceChoices choices = n % 2 ? ReplaceChoices{{PaletteEntry::Plains, 0}, {PaletteEntry::Grassland, 0}}
                                         : ReplaceChoices{{PaletteEntry::Grassland, 0}, {PaletteEntry::Plains, 0}};
    EditRefusals refusals;
    GuardedEdit(state.document, platform, [&] { ReplaceLookInArea(state.document, choices, {}, refusals); });
}

// The resize to 900 x 900 about the middle, with its undo step recorded and
// the window's labels; the undo between runs is not timed.
void ResizeOpenedMap(benchmark::State& bench)
{
    EditorState state;
    OpenIn(state);
    QtPlatform platform;
    const WindowStandIn window(state);
    for (auto _ : bench) {
        Resize(state, platform);
        bench.PauseTiming();
        state.document.undo();
        bench.ResumeTiming();
    }
    bench.counters["history_KB"] = static_cast<double>(state.document.historyBytes()) / 1024.0;
}
BENCHMARK(ResizeOpenedMap)->Unit(benchmark::kMillisecond);

void UndoResize(benchmark::State& bench)
{
    EditorState state;
    OpenIn(state);
    QtPlatform platform;
    Resize(state, platform);
    const WindowStandIn window(state);
    for (auto _ : bench) {
        state.document.undo();
        bench.PauseTiming();
        state.document.redo();
        bench.ResumeTiming();
    }
}
BENCHMARK(UndoResize)->Unit(benchmark::kMillisecond);

// Replace over the whole map: on the opened random map (arg 0) about a fifth
// of the cells change; on a map of one ground (arg 1) every cell does.
void ReplaceWholeMap(benchmark::State& bench)
{
    EditorState state;
    if (bench.range(0))
        state.document.replaceMap(MapGrid(Side, Side, Tile{.terrain = Grassland}), {}, {}, false, false);
    else
        OpenIn(state);
    QtPlatform platform;
    const WindowStandIn window(state);
    int n = 0;
    for (auto _ : bench)
        Replace(state, platform, n++);
}
BENCHMARK(ReplaceWholeMap)->ArgName("oneGround")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The first frame after the edit in a full HD window: from the edit's end
// until the map view has painted (the edit itself is the counter edit_ms).
// Arg 0 a resize, 1 its undo, 2 a replace over the whole map.
void FirstFrameAfterReshape(benchmark::State& bench)
{
    const int kind = static_cast<int>(bench.range(0));
    QtPlatform platform;
    MainWindow window(platform);
    LoadedMap loaded = OpenedMap();
    EditorState& state = OpenMapInWindow(window, std::move(*loaded.grid));
    window.resize(FullHD);
    ShowWindow(window);
    PaintCounter counter;
    window.mapWidget()->installEventFilter(&counter);

    double editSeconds = 0;
    int n = 0;
    for (auto _ : bench) {
        if (kind == 1)
            Resize(state, platform);
        QElapsedTimer timer;
        timer.start();
        if (kind == 2)
            Replace(state, platform, n);
        else if (kind == 1)
            state.document.undo();
        else
            Resize(state, platform);
        const qint64 edited = timer.nsecsElapsed();
        const int paints = counter.paints;
        while (counter.paints == paints)
            QCoreApplication::processEvents();
        bench.SetIterationTime(static_cast<double>(timer.nsecsElapsed() - edited) * 1e-9);
        editSeconds += static_cast<double>(edited) * 1e-9;
        if (kind == 0)
            state.document.undo();
        QCoreApplication::processEvents();
        ++n;
    }
    bench.counters["edit_ms"] = benchmark::Counter(editSeconds * 1e3, benchmark::Counter::kAvgIterations);
    bench.counters["painted_px"] = counter.lastArea.width() * counter.lastArea.height();
}
BENCHMARK(FirstFrameAfterReshape)
    ->ArgName("resize_undo_replace")
    ->DenseRange(0, 2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace arvenna

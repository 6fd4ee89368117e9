// The recovery copy of a 1000 x 1000 map: what it costs the interface thread
// (the cells copied), what it costs the thread that writes it, and a brush
// stroke with the copy kept and without.
#include "BenchmarkSupport.h"
#include "app/QtPlatform.h"
#include "commands/RecoveryKeeper.h"
#include "editing/Brush.h"
#include "editing/EditorInput.h"
#include "editing/EditorState.h"
#include "editing/MapMouse.h"
#include "files/RecoveryCopy.h"
#include "files/RecoveryFolder.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace arvenna {
namespace {

constexpr int Side = 1000;

// A busy map: every land terrain, forests, relief and rivers, and 800 villages.
MapDocument BusyMap()
{
    MapGrid grid(Side, Side);
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            const int n = x * 7 + y * 13;
            grid.at(x, y) = Tile{.terrain = std::uint8_t(n % 8),
                                 .kind = std::uint8_t(n % 3 == 0),
                                 .hills = n % 5 == 0,
                                 .river = n % 11 == 0};
        }
    }
    VillageList villages;
    for (int i = 0; i < 800; ++i)
        villages.push_back({std::uint8_t(1 + i % 8), std::int16_t(i * 37 % Side), std::int16_t(i * 91 % Side)});
    MapDocument document;
    document.replaceMap(std::move(grid), std::move(villages), QStringLiteral("/maps/island.mp"), false, true);
    return document;
}

void RecoveryCopyOnInterfaceThread(benchmark::State& bench)
{
    const MapDocument document = BusyMap();
    for (auto _ : bench) {
        RecoverySnapshot snapshot = RecoveryKeeper::Snapshot(document);
        benchmark::DoNotOptimize(snapshot.grid.cells().data());
    }
}
BENCHMARK(RecoveryCopyOnInterfaceThread)->Unit(benchmark::kMillisecond);

// Encoded and written whole: a temporary, synced, renamed.
void RecoveryCopyWrite(benchmark::State& bench)
{
    const RecoverySnapshot snapshot = RecoveryKeeper::Snapshot(BusyMap());
    const QTemporaryDir folder;
    const RecoveryFolder recovery(folder.path());
    for (auto _ : bench) {
        if (recovery.write(EncodeRecoveryCopy(snapshot)))
            bench.SkipWithError("the copy could not be written");
    }
}
BENCHMARK(RecoveryCopyWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

// A stroke of the 5x5 brush over 200 move events, with the events of the
// loop run after each, as the window runs them. Recovery off (0); on (1):
// the keeper is told of every change, as the window tells it, and copies
// the map when the settings' time comes; on with a copy due every
// millisecond (2), so that every stroke pays for copies.
void StrokeWithRecovery(benchmark::State& bench)
{
    EditorState state;
    state.document = BusyMap();
    ChooseBrushSize(state.tools, 2);
    QtPlatform platform;
    const WindowStandIn window(state);
    const QTemporaryDir folder;
    RecoveryFolder recovery(folder.path());
    using namespace std::chrono_literals;
    const bool on = bench.range(0) != 0;
    RecoveryKeeper keeper(recovery, bench.range(0) == 2 ? RecoveryKeeper::Timing{0ms, 1ms}
                                                        : RecoveryKeeper::TimingFromSettings());
    QObject::connect(&keeper, &RecoveryKeeper::copyFailed,
                     [&bench](const QString&) { bench.SkipWithError("a copy failed"); });
    if (on)
        keeper.watch(state.document);
    const auto told = [] { QCoreApplication::processEvents(); };
    int stroke = 0;
    for (auto _ : bench) {
        state.tools.selectedTerrain = stroke++ % 2 ? PaletteEntry::Desert : PaletteEntry::Grassland;
        MapMousePress(state, platform, MouseButton::Left, ShiftKey::Shift, QPointF(40, 40));
        told();
        for (int n = 0; n < 200; ++n) {
            MapMouseMove(state, platform, MouseButton::Left, ShiftKey::Shift, QPointF(40 + n * 32, 40 + (n % 40) * 32));
            told();
        }
        MapMouseRelease(state, platform, QPointF(40, 40));
        told();
    }
}
BENCHMARK(StrokeWithRecovery)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace arvenna

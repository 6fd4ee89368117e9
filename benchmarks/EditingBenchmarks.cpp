// Speed of painting with the brush on a map of 1000 x 1000 cells.
#include "BenchmarkSupport.h"
#include "app/MainWindow.h"
#include "app/MapWidget.h"
#include "app/QtPlatform.h"
#include "editing/Brush.h"
#include "editing/EditorInput.h"
#include "editing/History.h"
#include "editing/MapMouse.h"
#include "view/Viewport.h"

#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <chrono>

namespace arvenna {
namespace {

constexpr int LargeMapSide = 1000;
constexpr Tile Plains{.terrain = 2};
constexpr int Grassland = 4;
constexpr int Desert = 1;

// Successive cells of a drag along the diagonal of the visible part; the
// land changes with every pass, so that every move really changes cells.
struct DragStep {
    QPointF position;
    PaletteEntry entry;
};

DragStep NthDragStep(int n, double tileSize)
{
    const double cell = 2 + n % 12 + 0.5;
    return {QPointF(cell * tileSize, cell * tileSize), (n / 12) % 2 ? PaletteEntry::Desert : PaletteEntry::Grassland};
}

// Starts the window, opens a large map of plains in it with the 5x5 brush
// chosen, and shows it.
EditorState& ShowLargePlainsMap(MainWindow& window)
{
    EditorState& state = OpenMapInWindow(window, MapGrid(LargeMapSide, LargeMapSide, Plains));
    ChooseBrushSize(state.tools, 2);
    ShowWindow(window);
    return state;
}

// One move event of a Shift-drag with the 5x5 brush, from the event reaching
// the map surface until the changed cells and their ring have been painted.
void ShiftDragMove(benchmark::State& bench)
{
    QtPlatform platform;
    MainWindow window(platform);
    EditorState& state = ShowLargePlainsMap(window);

    MapWidget* map = window.mapWidget();
    PaintCounter count;
    map->installEventFilter(&count);
    int n = 0;
    for (auto _ : bench) {
        const DragStep step = NthDragStep(n++, state.view.tileSize);
        state.tools.selectedTerrain = step.entry;
        QMouseEvent move(QEvent::MouseMove, step.position, map->mapToGlobal(step.position), Qt::NoButton,
                         Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(map, &move);
        QCoreApplication::processEvents();
    }
    bench.counters["paints"] = benchmark::Counter(count.paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(ShiftDragMove)->Unit(benchmark::kMicrosecond);

// One move event of a Shift-drag with a large brush, in a full HD window,
// to the repainted cells: the drag goes back and forth one cell a move along
// a diagonal away from the map's edges, and the land changes with each pass.
void BrushDragMove(benchmark::State& bench, void (*chooseBrush)(ToolSettings&))
{
    QtPlatform platform;
    MainWindow window(platform);
    window.resize(1920, 1080);
    EditorState& state = ShowLargePlainsMap(window);
    chooseBrush(state.tools);

    MapWidget* map = window.mapWidget();
    int n = 0;
    for (auto _ : bench) {
        constexpr int pass = 22;
        const int k = n % pass;
        const double cell = 10 + (k <= pass / 2 ? k : pass - k) + 0.5;
        state.tools.selectedTerrain = (n++ / pass) % 2 ? PaletteEntry::Desert : PaletteEntry::Grassland;
        const QPointF at(cell * state.view.tileSize, cell * state.view.tileSize);
        QMouseEvent move(QEvent::MouseMove, at, map->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
        QApplication::sendEvent(map, &move);
        QCoreApplication::processEvents();
    }
}

void Round15(ToolSettings& tools)
{
    ChooseBrushShape(tools, BrushShape::Round);
    SetBrushSize(tools, LargestBrushSize);
}
void Round15FourWays(ToolSettings& tools)
{
    Round15(tools);
    tools.symmetry = Symmetry::Rotate90;
}
void Round15Scatter50(ToolSettings& tools)
{
    Round15(tools);
    tools.scatterPercent = 50;
}
void Round15Scatter90(ToolSettings& tools)
{
    Round15(tools);
    tools.scatterPercent = 90;
}
BENCHMARK_CAPTURE(BrushDragMove, round15, Round15)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BrushDragMove, round15_rotate90, Round15FourWays)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BrushDragMove, round15_scatter50, Round15Scatter50)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BrushDragMove, round15_scatter90, Round15Scatter90)->Unit(benchmark::kMicrosecond);

// A fast stroke: one move event 200 cells away from the press, with the 5x5
// brush, until every cell of the line between is painted and repainted.
// The press and the release are timed too, so this bounds the move alone.
void FastStrokeMove(benchmark::State& bench)
{
    QtPlatform platform;
    MainWindow window(platform);
    window.resize(1920, 1080);
    EditorState& state = ShowLargePlainsMap(window);

    MapWidget* map = window.mapWidget();
    const auto send = [map](QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, at, map->mapToGlobal(at), button, held, Qt::ShiftModifier);
        QApplication::sendEvent(map, &event);
    };
    int n = 0;
    for (auto _ : bench) {
        state.tools.selectedTerrain = n++ % 2 ? PaletteEntry::Desert : PaletteEntry::Grassland;
        const double y = (3 + n % 20 + 0.5) * state.view.tileSize;
        const QPointF from(2.5 * state.view.tileSize, y);
        const QPointF to(202.5 * state.view.tileSize, y);
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(FastStrokeMove)->Unit(benchmark::kMillisecond);

// The same move without the window: the paint rules and the redraw requests.
void ShiftDragMoveLogic(benchmark::State& bench)
{
    EditorState state;
    state.document.replaceMap(MapGrid(LargeMapSide, LargeMapSide, Plains), {}, {}, false, false);
    ChooseBrushSize(state.tools, 2);
    QtPlatform platform;
    const WindowStandIn window(state);
    int n = 0;
    for (auto _ : bench) {
        const DragStep step = NthDragStep(n++, state.view.tileSize);
        state.tools.selectedTerrain = step.entry;
        MapMouseMove(state, platform, MouseButton::Left, ShiftKey::Shift, step.position);
    }
}
BENCHMARK(ShiftDragMoveLogic)->Unit(benchmark::kMicrosecond);

// A map with one step in its history: a stroke of the 5x5 brush over 200
// move events, or an edit of every cell.
EditorState MapWithOneStep(bool everyCell)
{
    EditorState state;
    state.document.replaceMap(MapGrid(LargeMapSide, LargeMapSide, Plains), {}, {}, false, false);
    ChooseBrushSize(state.tools, 2);
    QtPlatform platform;
    if (everyCell) {
        state.document.beginEdit(EditKind::Paint);
        for (int y = 0; y < LargeMapSide; ++y) {
            for (int x = 0; x < LargeMapSide; ++x)
                state.document.setCellLook(x, y, Tile{.terrain = Grassland});
        }
        state.document.endEdit();
    } else {
        state.tools.selectedTerrain = PaletteEntry::Grassland;
        MapMousePress(state, platform, MouseButton::Left, ShiftKey::Shift, QPointF(40, 40));
        for (int n = 0; n < 200; ++n)  // a winding path across 200 cells
            MapMouseMove(state, platform, MouseButton::Left, ShiftKey::Shift, QPointF(40 + n * 32, 40 + (n % 40) * 32));
        MapMouseRelease(state, platform, QPointF(40, 40));
    }
    return state;
}

// Undo (or redo) of the one step, with the redraw requests and the labels;
// the step the other way is not timed.
void TakeStepBackAndForth(benchmark::State& bench, bool everyCell, bool timeUndo)
{
    EditorState state = MapWithOneStep(everyCell);
    const WindowStandIn window(state);
    for (auto _ : bench) {
        const auto start = std::chrono::steady_clock::now();
        UndoStep(state.document);
        const auto undone = std::chrono::steady_clock::now();
        RedoStep(state.document);
        const auto redone = std::chrono::steady_clock::now();
        bench.SetIterationTime(std::chrono::duration<double>(timeUndo ? undone - start : redone - undone).count());
    }
    const auto bytes = double(state.document.historyBytes());
    bench.counters["history_bytes"] = bytes;
    if (everyCell)
        bench.counters["bytes_per_changed_cell"] = bytes / (double(LargeMapSide) * LargeMapSide);
}

void UndoStroke(benchmark::State& bench)
{
    TakeStepBackAndForth(bench, false, true);
}
void RedoStroke(benchmark::State& bench)
{
    TakeStepBackAndForth(bench, false, false);
}
void UndoEveryCell(benchmark::State& bench)
{
    TakeStepBackAndForth(bench, true, true);
}
BENCHMARK(UndoStroke)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(RedoStroke)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(UndoEveryCell)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace arvenna

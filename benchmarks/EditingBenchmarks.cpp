#include "app/MainWindow.h"
#include "app/MapWidget.h"
#include "app/QtPlatform.h"
#include "editing/Brush.h"
#include "editing/EditorInput.h"
#include "editing/MapMouse.h"

#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

namespace arvenna {
namespace {

constexpr int LargeMapSide = 1000;

// Widgets need an application; the benchmarks run without a display.
void EnsureApplication()
{
    if (QApplication::instance())
        return;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "arvenna_bench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

EditorState LargePlainsMap()
{
    EditorState state;
    state.grid = MapGrid(LargeMapSide, LargeMapSide, Tile{.terrain = 2});
    state.mapOpen = true;
    ChooseBrushSize(state, 2);
    return state;
}

// Successive cells of a drag, along the diagonal inside the visible part.
QPointF DragPosition(int step, double tileSize)
{
    const int cell = 2 + step % 12;
    return QPointF((cell + 0.5) * tileSize, (cell + 0.5) * tileSize);
}

// One move event of a Shift-drag with the 5x5 brush, from the event reaching
// the map surface until the redrawn cells have been painted.
void BM_ShiftDragMoveThroughTheWindow(benchmark::State& bench)
{
    EnsureApplication();
    QtPlatform platform;
    MainWindow window(platform);
    window.state() = LargePlainsMap();
    window.state().selectedTerrain = ForestEntry;
    window.showState();
    window.show();
    QApplication::processEvents();

    MapWidget* map = window.mapWidget();
    int step = 0;
    for (auto _ : bench) {
        // Alternate the entry, so that every move really changes its cells.
        window.state().selectedTerrain = step % 2 ? ForestEntry : 4;
        const QPointF at = DragPosition(step++, window.state().tileSize);
        QMouseEvent move(QEvent::MouseMove, at, map->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::ShiftModifier);
        QApplication::sendEvent(map, &move);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ShiftDragMoveThroughTheWindow)->Unit(benchmark::kMicrosecond);

// The same move without the window: the paint rules and the redraw requests.
void BM_ShiftDragMoveLogic(benchmark::State& bench)
{
    EditorState state = LargePlainsMap();
    QtPlatform platform;
    int step = 0;
    for (auto _ : bench) {
        state.selectedTerrain = step % 2 ? ForestEntry : 4;
        MapMouseMove(state, platform, LeftButtonBit, ShiftBit, DragPosition(step++, state.tileSize));
        state.controls.redraws.clear();
    }
}
BENCHMARK(BM_ShiftDragMoveLogic)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace arvenna

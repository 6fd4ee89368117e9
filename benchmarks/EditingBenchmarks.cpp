// Speed of painting with the brush on a map of 1000 x 1000 cells.
#include "app/MainWindow.h"
#include "app/MapWidget.h"
#include "app/QtPlatform.h"
#include "core/Startup.h"
#include "editing/Brush.h"
#include "editing/EditorInput.h"
#include "editing/MapMouse.h"
#include "view/TileRedraw.h"
#include "view/Viewport.h"

#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace arvenna {
namespace {

constexpr int LargeMapSide = 1000;
constexpr Tile Plains{.terrain = 2};
constexpr int Grassland = 4;

// Successive cells of a drag along the diagonal of the visible part; the
// entry alternates, so that every move really changes the cells under it.
struct DragStep {
    QPointF position;
    int entry;
};

DragStep NthDragStep(int n, double tileSize)
{
    const double cell = 2 + n % 12 + 0.5;
    return {QPointF(cell * tileSize, cell * tileSize), n % 2 ? ForestEntry : Grassland};
}

// Counts the paints of the map surface, to show that each move repaints.
class PaintCount : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return QObject::eventFilter(watched, event);
    }
};

// One move event of a Shift-drag with the 5x5 brush, from the event reaching
// the map surface until the changed cells and their ring have been painted.
void ShiftDragMove(benchmark::State& bench)
{
    QtPlatform platform;
    MainWindow window(platform);
    if (!window.start(QStringLiteral(ARVENNA_APP_DIR "/")))
        std::abort();
    EditorState& state = window.state();
    state.document.replaceMap(MapGrid(LargeMapSide, LargeMapSide, Plains), {}, {}, false, false);
    SetEditingEnabled(state, true);
    SizeMapSurface(state);
    DrawAllTiles(state.view);
    ChooseBrushSize(state, 2);
    window.showState();
    window.show();
    QCoreApplication::processEvents();

    MapWidget* map = window.mapWidget();
    PaintCount count;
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

// The same move without the window: the paint rules and the redraw requests.
void ShiftDragMoveLogic(benchmark::State& bench)
{
    EditorState state;
    state.document.replaceMap(MapGrid(LargeMapSide, LargeMapSide, Plains), {}, {}, false, false);
    state.mapOpen = true;
    ChooseBrushSize(state, 2);
    QtPlatform platform;
    int n = 0;
    for (auto _ : bench) {
        const DragStep step = NthDragStep(n++, state.view.tileSize);
        state.tools.selectedTerrain = step.entry;
        MapMouseMove(state, platform, LeftButtonBit, ShiftBit, step.position);
        state.view.redraws.clear();
    }
}
BENCHMARK(ShiftDragMoveLogic)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace arvenna

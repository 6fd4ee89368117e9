// Speed of the fill tool and the overview on maps of 1000 x 1000 cells.
#include "BenchmarkSupport.h"
#include "app/MainWindow.h"
#include "app/MapWidget.h"
#include "app/QtPlatform.h"
#include "editing/Brush.h"
#include "editing/EditorInput.h"
#include "editing/MapMouse.h"
#include "editing/Tools.h"
#include "view/Overview.h"
#include "view/RedrawCells.h"
#include "view/Viewport.h"

#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <random>

namespace arvenna {
namespace {

constexpr int Side = 1000;

// Fills alternate between land and ocean, so that every fill floods the whole map.
PaletteEntry NthFillEntry(int n)
{
    return n % 2 ? PaletteEntry::Ocean : PaletteEntry::Plains;
}

EditorState OceanEditor()
{
    EditorState state;
    state.document.replaceMap(MapGrid(Side, Side, OceanTile), {}, {}, false, false);
    state.tools.chosenTool = MapTool::Fill;
    return state;
}

// A Shift-click of the fill tool on an all-ocean map: the region, the paint
// rules through the document with its history, and the redraw requests.
void FillWholeMap(benchmark::State& bench)
{
    EditorState state = OceanEditor();
    QtPlatform platform;
    const WindowStandIn window(state);
    int n = 0;
    for (auto _ : bench) {
        state.tools.selectedTerrain = NthFillEntry(n++);
        ToolPress(state, platform, MouseButton::Left, ShiftKey::Shift, QPointF(5, 5));
    }
}
BENCHMARK(FillWholeMap)->Unit(benchmark::kMillisecond);

// Undo of a fill of the whole map.
void UndoWholeMapFill(benchmark::State& bench)
{
    EditorState state = OceanEditor();
    QtPlatform platform;
    state.tools.selectedTerrain = PaletteEntry::Plains;
    ToolPress(state, platform, MouseButton::Left, ShiftKey::Shift, QPointF(5, 5));
    const WindowStandIn window(state);
    for (auto _ : bench) {
        state.document.undo();
        bench.PauseTiming();
        state.document.redo();
        bench.ResumeTiming();
    }
}
BENCHMARK(UndoWholeMapFill)->Unit(benchmark::kMillisecond);

// The fill from the press reaching the map surface until the window has
// painted the visible part, with the overview open.
void FillToFirstFrame(benchmark::State& bench)
{
    QtPlatform platform;
    MainWindow window(platform);
    EditorState& state = OpenMapInWindow(window, MapGrid(Side, Side, OceanTile));
    state.tools.chosenTool = MapTool::Fill;
    ShowWindow(window);
    if (bench.range(0)) {
        window.overviewAction()->trigger();
        QCoreApplication::processEvents();
    }

    MapWidget* map = window.mapWidget();
    const QPointF at(40, 40);
    int n = 0;
    for (auto _ : bench) {
        state.tools.selectedTerrain = NthFillEntry(n++);
        QMouseEvent press(QEvent::MouseButtonPress, at, map->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::ShiftModifier);
        QApplication::sendEvent(map, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, map->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::ShiftModifier);
        QApplication::sendEvent(map, &release);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(FillToFirstFrame)->ArgName("overview")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Coasts, forests, hills and a river every few cells, with villages: a busy
// map. Arg 1 gives every cell random fields instead, so that neighbours
// seldom look alike.
MapGrid OverviewMap(bool random)
{
    MapGrid grid(Side, Side);
    std::mt19937 numbers(7);
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            Tile& t = grid.at(x, y);
            if (random) {
                t.kind = static_cast<std::uint8_t>(numbers() % 3);
                t.terrain = static_cast<std::uint8_t>(numbers() % (t.kind == SpecialTerrain ? 3 : 8));
                t.hills = numbers() % 2;
                t.river = numbers() % 2;
                t.major = static_cast<std::uint8_t>(numbers() % 2);
                continue;
            }
            const bool sea = (x / 50 + y / 70) % 3 == 0;
            t = sea ? OceanTile : Tile{.terrain = static_cast<std::uint8_t>((x / 9 + y / 13) % 8)};
            if (!sea) {
                t.kind = (x / 5 + y / 3) % 4 == 0 ? ForestedLand : OpenLand;
                t.hills = (x / 7) % 5 == 0;
                t.river = x % 23 == 0;
                t.tribe = static_cast<std::uint8_t>(x % 97 == 0 && y % 89 == 0 ? 3 : 0);
            }
        }
    }
    return grid;
}

void OverviewFromScratch(benchmark::State& bench)
{
    const ProgramPictures& pictures = LoadedPictures();
    const MapGrid grid = OverviewMap(bench.range(0) != 0);
    OverviewColours colours(pictures.sets, pictures.catalog.tribes, pictures.catalog.tribeColours);
    OverviewImage overview;
    overview.draw(grid, colours, 1);  // the colours of the looks are worked out once
    for (auto _ : bench) {
        overview.draw(grid, colours, 1);
        benchmark::DoNotOptimize(overview.image().constBits());
    }
}
BENCHMARK(OverviewFromScratch)->ArgName("random")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The first overview after start: every look's colour is worked out anew.
void OverviewFirstDraw(benchmark::State& bench)
{
    const ProgramPictures& pictures = LoadedPictures();
    const MapGrid grid = OverviewMap(bench.range(0) != 0);
    for (auto _ : bench) {
        OverviewColours colours(pictures.sets, pictures.catalog.tribes, pictures.catalog.tribeColours);
        OverviewImage overview;
        overview.draw(grid, colours, 1);
        benchmark::DoNotOptimize(overview.image().constBits());
    }
}
BENCHMARK(OverviewFirstDraw)->ArgName("random")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One move of a Shift-drag with the 5x5 brush, as the overview follows it:
// the brush's cells and their ring.
void OverviewStrokeStep(benchmark::State& bench)
{
    const ProgramPictures& pictures = LoadedPictures();
    EditorState state;
    state.document.replaceMap(OverviewMap(false), {}, {}, false, false);
    ChooseBrushSize(state.tools, 2);
    OverviewColours colours(pictures.sets, pictures.catalog.tribes, pictures.catalog.tribeColours);
    OverviewImage overview;
    overview.draw(state.document.grid(), colours, 1);
    MapChanges changed;
    QObject::connect(&state.document.events(), &DocumentEvents::cellsChanged,
                     [&changed](const MapChanges& changes) { changed = changes; });
    QtPlatform platform;
    int n = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        state.tools.selectedTerrain = n % 2 ? PaletteEntry::Forest : PaletteEntry::Grassland;
        const double cell = 100 + n++ % 50 + 0.5;
        MapMouseMove(state, platform, MouseButton::Left, ShiftKey::Shift, QPointF(cell * 32, cell * 32));
        const MapChanges redraw = CellsToRedraw(changed, state.document.size());
        bench.ResumeTiming();
        overview.follow(state.document.grid(), colours, redraw);
    }
}
BENCHMARK(OverviewStrokeStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace arvenna

// Speed and memory of the map view on maps of 1000 x 1000 cells.
#include "BenchmarkSupport.h"
#include "app/MainWindow.h"
#include "app/MapWidget.h"
#include "app/QtPlatform.h"
#include "files/MapFiles.h"
#include "view/CellGeometry.h"
#include "view/GridLines.h"
#include "view/MapRenderer.h"
#include "view/ScaledPictures.h"
#include "view/Viewport.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace arvenna {
namespace {

constexpr int MapSide = 1000;
constexpr QSize ViewSize(1920, 1080);

enum MapKind { AllOcean, Full, Random };

// Every cell forested land with hills, a river and a village: nine picture
// draws a cell.
MapGrid FullMap()
{
    MapGrid grid(MapSide, MapSide);
    for (int y = 0; y < MapSide; ++y) {
        for (int x = 0; x < MapSide; ++x) {
            grid.at(x, y) = Tile{.terrain = static_cast<std::uint8_t>((x / 4 + y / 4) % LandTerrainCount),
                                 .kind = ForestedLand,
                                 .hills = true,
                                 .river = true,
                                 .tribe = static_cast<std::uint8_t>(1 + (x / 8 + y / 8) % TribeCount)};
        }
    }
    return grid;
}

MapGrid MakeMap(MapKind kind)
{
    switch (kind) {
    case AllOcean:
        return MapGrid(MapSide, MapSide, OceanTile);
    case Full:
        return FullMap();
    case Random:
        break;
    }
    return RandomCells(MapSide, 2024, true);
}

// The main window under the offscreen platform with a map made in place, as
// Open would leave it.
struct EditorWindow {
    explicit EditorWindow(MapKind kind, QSize size = {}) : EditorWindow(MakeMap(kind), size) {}

    EditorWindow(MapGrid grid, QSize size)
    {
        OpenMapInWindow(window, std::move(grid));
        if (size.isValid())
            window.resize(size);
        ShowWindow(window);
        map()->repaint();
    }

    MapWidget* map() const { return static_cast<MapWidget*>(window.control(ControlId::Map)); }

    // The way the Zoom menu does it: the window shows the new view, and
    // nothing else, up to the first frame.
    void zoom(int level)
    {
        window.zoomAction(level)->trigger();
        map()->repaint();
    }

    QtPlatform platform;
    MainWindow window{platform};
};

double StatusFieldMegabytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(static_cast<int>(qstrlen(field))).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

// Registered first, so that the process holds nothing of the other
// benchmarks yet: the program with a random 1000 x 1000 map open in a full HD
// window, shown and painted at every zoom level.
void ResidentMemory(benchmark::State& state)
{
    for (auto _ : state) {
        EditorWindow editor(Random, ViewSize);
        for (int level : {2, 3, 4, 1})
            editor.zoom(level);
    }
    state.counters["peak_MB"] = StatusFieldMegabytes("VmHWM:");
    state.counters["resident_MB"] = StatusFieldMegabytes("VmRSS:");
}
BENCHMARK(ResidentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// Run alone (--benchmark_filter=ResidentMemoryLargeMap), like the case
// above: the program with a random 4000 x 4000 map opened from its file, in
// a full HD window painted at every zoom level.
void ResidentMemoryLargeMap(benchmark::State& state)
{
    constexpr int Side = 4000;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("large.mp"));
    WriteRandomMapFile(path, Side);
    for (auto _ : state) {
        LoadedMap loaded = LoadMapFiles(path, TerrainCatalog{});
        if (!loaded.grid) {
            state.SkipWithError("the map was refused");
            return;
        }
        EditorWindow editor(std::move(*loaded.grid), ViewSize);
        for (int level : {2, 3, 4, 1})
            editor.zoom(level);
        state.counters["resident_MB"] = StatusFieldMegabytes("VmRSS:");
    }
    state.counters["peak_MB"] = StatusFieldMegabytes("VmHWM:");
}
BENCHMARK(ResidentMemoryLargeMap)->Iterations(1)->Unit(benchmark::kMillisecond);

const MapGrid& MapOf(MapKind kind)
{
    static std::unique_ptr<MapGrid> maps[3];
    if (!maps[kind])
        maps[kind] = std::make_unique<MapGrid>(MakeMap(kind));
    return *maps[kind];
}

// The full HD view of the middle of the map at cells of `tileSize` pixels.
QRect MiddleView(double tileSize)
{
    const int middle = CellEdge(MapSide, tileSize) / 2;
    return {QPoint(middle - ViewSize.width() / 2, middle - ViewSize.height() / 2), ViewSize};
}

// A full HD view of the middle of the map, drawn from nothing: the cache of
// composed cells starts empty every time, as after opening a map.
void FullView(benchmark::State& state)
{
    const MapGrid& grid = MapOf(static_cast<MapKind>(state.range(0)));
    const double tileSize = TileSizeAtZoom(static_cast<int>(state.range(1)));
    const ProgramPictures& pictures = LoadedPictures();
    MapRenderer renderer(pictures.sets, pictures.catalog.tribes);
    const QRect area = MiddleView(tileSize);
    QImage target(ViewSize, QImage::Format_RGB32);
    for (auto _ : state) {
        renderer.cache().clear();
        renderer.render(grid, tileSize, area, target, 0);
        benchmark::DoNotOptimize(target.constBits());
    }
    state.counters["cells"] = static_cast<double>(CellsMeeting(area, tileSize, MapSide, MapSide).width())
                              * CellsMeeting(area, tileSize, MapSide, MapSide).height();
}
BENCHMARK(FullView)
    ->ArgNames({"map", "zoom"})
    ->ArgsProduct({{AllOcean, Full, Random}, {1, 2, 3, 4}})
    ->Unit(benchmark::kMillisecond);

// What the grid adds to a full HD frame: its lines blended into the drawn view.
void GridOverFullView(benchmark::State& state)
{
    const double tileSize = TileSizeAtZoom(static_cast<int>(state.range(0)));
    const QRect area = MiddleView(tileSize);
    QImage target(ViewSize, QImage::Format_RGB32);
    target.fill(Qt::white);
    for (auto _ : state) {
        DrawGridLines(target, area, tileSize, QSize(MapSide, MapSide), DefaultGridColour);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(GridOverFullView)->ArgName("zoom")->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

// Hiding or showing a layer: the full HD view of the random map drawn again
// with looks the cache has not seen, forests and rivers hidden.
void FullViewLayersHidden(benchmark::State& state)
{
    const MapGrid& grid = MapOf(Random);
    const double tileSize = TileSizeAtZoom(static_cast<int>(state.range(0)));
    const ProgramPictures& pictures = LoadedPictures();
    MapRenderer renderer(pictures.sets, pictures.catalog.tribes);
    renderer.setLayers(MapLayers{.forests = false, .rivers = false});
    const QRect area = MiddleView(tileSize);
    QImage target(ViewSize, QImage::Format_RGB32);
    for (auto _ : state) {
        renderer.cache().clear();
        renderer.render(grid, tileSize, area, target, 0);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(FullViewLayersHidden)->ArgName("zoom")->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

// The first frame of a zoom level: the pictures are reduced to the level's
// cell sizes (four at a third of full size), then a full HD view of the
// random map is composed and drawn.
void FirstFrameAtZoom(benchmark::State& state)
{
    const MapGrid& grid = MapOf(Random);
    const double tileSize = TileSizeAtZoom(static_cast<int>(state.range(0)));
    const ProgramPictures& pictures = LoadedPictures();
    const QRect area = MiddleView(tileSize);
    QImage target(ViewSize, QImage::Format_RGB32);
    for (auto _ : state) {
        MapRenderer renderer(pictures.sets, pictures.catalog.tribes);
        renderer.render(grid, tileSize, area, target, 0);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(FirstFrameAtZoom)->ArgName("zoom")->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

// Only the reduction of every picture to the cell sizes of a zoom level.
void ReducePicturesForZoom(benchmark::State& state)
{
    const double tileSize = TileSizeAtZoom(static_cast<int>(state.range(0)));
    const ProgramPictures& pictures = LoadedPictures();
    std::vector<QSize> sizes;
    for (int a : {0, 1}) {
        for (int b : {0, 1}) {
            const QSize size = CellRect(a, b, tileSize).size();
            if (std::find(sizes.begin(), sizes.end(), size) == sizes.end())
                sizes.push_back(size);
        }
    }
    for (auto _ : state) {
        for (QSize size : sizes)
            benchmark::DoNotOptimize(ScalePictures(pictures.sets, pictures.catalog.tribes, size));
    }
    state.counters["sizes"] = static_cast<double>(sizes.size());
}
BENCHMARK(ReducePicturesForZoom)->ArgName("zoom")->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

// One DrawTile with its repaint on the real map surface: the cell changes,
// the surface marks it and it is painted at once. The document's announcement
// is held back, so that this stays the cost of one cell: an edit repaints
// the ring of neighbours too, which ShiftDragMove measures.
void DrawTileWithRepaint(benchmark::State& state)
{
    EditorWindow editor(Full);
    EditorState& editorState = editor.window.state();
    const int x = 5;
    const int y = 4;
    const QRect cell = CellRect(x, y, editorState.view.tileSize);
    PaintCounter counter;
    editor.map()->installEventFilter(&counter);
    for (auto _ : state) {
        // Outside an edit, so that the history does not grow with the loop.
        Tile t = editorState.document.grid().at(x, y);
        t.kind = t.kind == ForestedLand ? OpenLand : ForestedLand;
        {
            const QSignalBlocker quiet(const_cast<DocumentEvents*>(&editorState.document.events()));
            editorState.document.setCellLook(x, y, t);
        }
        MapChanges changed;
        changed.add({x, y});
        editor.map()->repaintCells(changed);
        editor.map()->repaint(cell);
    }
    state.counters["paints"] = benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
    state.counters["painted_px"] = counter.lastArea.width() * counter.lastArea.height();
}
BENCHMARK(DrawTileWithRepaint)->Unit(benchmark::kMicrosecond);

// A zoom change up to its first frame: the logic, the window showing the new
// state and the visible part of the map painted, in the designed window and
// in a full HD one.
void ZoomChange(benchmark::State& state)
{
    EditorWindow editor(Random, state.range(0) ? ViewSize : QSize());
    PaintCounter counter;
    editor.map()->installEventFilter(&counter);
    int level = 1;
    for (auto _ : state) {
        level = level % ZoomLevelCount + 1;
        editor.zoom(level);
    }
    state.counters["paints"] = benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
    state.counters["painted_px"] = counter.lastArea.width() * counter.lastArea.height();
}
BENCHMARK(ZoomChange)->ArgName("fullHD")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One notch of the wheel with Ctrl over the middle of the map in a full HD
// window, up to the first frame: the event, the zoom that keeps the cell
// under the pointer, and the visible part of the map painted. The steps go
// in and out through all four levels.
void WheelZoom(benchmark::State& state)
{
    EditorWindow editor(Random, ViewSize);
    MapWidget* map = editor.map();
    const QPoint inView(900, 500);
    PaintCounter counter;
    map->installEventFilter(&counter);
    int direction = -1;  // out first: the window starts at full size
    for (auto _ : state) {
        const int level = editor.window.state().view.checkedZoomLevel;
        if (level - direction < 1 || level - direction > ZoomLevelCount)
            direction = -direction;
        const QPoint at = inView - map->pos();
        QWheelEvent wheel(at, map->mapToGlobal(at), QPoint(), QPoint(0, direction * 120), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(map, &wheel);
        map->repaint();
    }
    state.counters["paints"] = benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
    state.counters["painted_px"] = counter.lastArea.width() * counter.lastArea.height();
}
BENCHMARK(WheelZoom)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace arvenna

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The recovery copies of the windows measured go to a folder of the run's own.
    const QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

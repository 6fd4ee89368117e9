// Speed of the selection and the clipboard on a 1000 x 1000 map: Copy of the
// whole map, Paste of a 500 x 500 block to its first full HD frame and its
// undo, Select Same on a random map, and what the selection's outline adds
// to a full HD frame.
#include "BenchmarkSupport.h"
#include "editing/BlockEdits.h"
#include "editing/Selecting.h"
#include "files/CellClipboard.h"
#include "view/CellGeometry.h"
#include "view/MapRenderer.h"
#include "view/SelectionOutline.h"

#include <QPainter>

#include <benchmark/benchmark.h>


namespace arvenna {
namespace {

constexpr int Side = 1000;
constexpr QSize FullHD(1920, 1080);

MapDocument OpenDocument()
{
    MapDocument document;
    document.replaceMap(RandomCells(Side, 2026, false), {}, {}, false, false);
    return document;
}

// Edit > Copy of the whole map: the cells lifted and written in the clipboard's format.
void CopyWholeMap(benchmark::State& state)
{
    MapDocument document = OpenDocument();
    CellSelection all(document.size());
    all.selectAll();
    document.setSelection(all);
    for (auto _ : state) {
        const QByteArray bytes = EncodeCellBlock(LiftCells(document, document.selection()));
        benchmark::DoNotOptimize(bytes.constData());
    }
}
BENCHMARK(CopyWholeMap)->Unit(benchmark::kMillisecond);

// The clipboard's bytes of a 500 x 500 block of the random map.
QByteArray CopiedBlock(const MapDocument& document)
{
    CellSelection block(document.size());
    block.combine(QRect(0, 0, 500, 500), SelectionCombine::Replace);
    return EncodeCellBlock(LiftCells(document, block));
}

// Edit > Paste of 500 x 500 cells placed in the middle of the map, from the
// clipboard's bytes to the first full HD frame of the view there.
void PasteToFirstFrame(benchmark::State& state)
{
    MapDocument document = OpenDocument();
    const QByteArray bytes = CopiedBlock(document);
    const ProgramPictures& pictures = LoadedPictures();
    MapRenderer renderer(pictures.sets, pictures.catalog.tribes);
    const QRect view(QPoint(CellEdge(250, FullTileSize), CellEdge(250, FullTileSize)), FullHD);
    QImage frame(FullHD, QImage::Format_RGB32);
    renderer.render(document.grid(), FullTileSize, view, frame, 0);
    for (auto _ : state) {
        VillageRefusals refusals;
        const std::optional<CellBlock> block = DecodeCellBlock(bytes);
        PasteBlock(document, *block, {250, 250}, refusals);
        renderer.render(document.grid(), FullTileSize, view, frame, 0);
        benchmark::DoNotOptimize(frame.constBits());
        state.PauseTiming();
        document.undo();
        state.ResumeTiming();
    }
}
BENCHMARK(PasteToFirstFrame)->Unit(benchmark::kMillisecond);

// Edit > Undo of that paste.
void UndoPaste(benchmark::State& state)
{
    MapDocument document = OpenDocument();
    const std::optional<CellBlock> block = DecodeCellBlock(CopiedBlock(document));
    for (auto _ : state) {
        state.PauseTiming();
        VillageRefusals refusals;
        PasteBlock(document, *block, {250, 250}, refusals);
        state.ResumeTiming();
        document.undo();
    }
}
BENCHMARK(UndoPaste)->Unit(benchmark::kMillisecond);

// Edit > Select Same on the random map: about one cell in a hundred, scattered.
void SelectSameRandom(benchmark::State& state)
{
    const MapDocument document = OpenDocument();
    for (auto _ : state) {
        const CellSelection same = SameCells(document.grid(), {500, 500});
        benchmark::DoNotOptimize(same.bounds());
    }
}
BENCHMARK(SelectSameRandom)->Unit(benchmark::kMillisecond);

// The outline over a full HD view of the middle of the map at each zoom
// level: of a rectangle across the view (shape 0), and of Select Same's
// scattered cells (shape 1), the most outline a view can hold.
void OutlineOverFullView(benchmark::State& state)
{
    const MapDocument document = OpenDocument();
    const double tileSize = TileSizeAtZoom(static_cast<int>(state.range(0)));
    CellSelection selection(document.size());
    if (state.range(1) == 0)
        selection.combine(QRect(400, 400, 200, 200), SelectionCombine::Replace);
    else
        selection = SameCells(document.grid(), {500, 500});
    const int middle = CellEdge(Side, tileSize) / 2;
    const QRect view(QPoint(middle - FullHD.width() / 2, middle - FullHD.height() / 2), FullHD);
    QImage frame(FullHD, QImage::Format_RGB32);
    frame.fill(Qt::darkGreen);
    for (auto _ : state) {
        QPainter painter(&frame);
        painter.translate(-view.topLeft());
        DrawSelectionOutline(painter, SelectionEdges(selection, view, tileSize, 2), 2);
    }
}
BENCHMARK(OutlineOverFullView)
    ->ArgNames({"zoom", "scattered"})
    ->ArgsProduct({{1, 2, 3, 4}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace arvenna

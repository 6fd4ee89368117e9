// The map generator, whole maps and the generate dialog's preview.
#include "app/GenerateMapDialog.h"
#include "generate/Generator.h"
#include "generate/MapPreview.h"

#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace {

using namespace arvenna;

// A new map may be at most 12000 cells; 110 x 109 is the largest of its shapes.
void GenerateMapOfSize(benchmark::State& state)
{
    const auto side = [&](int i) { return static_cast<int>(state.range(i)); };
    std::uint64_t seed = 1;
    for (auto _ : state) {
        GeneratedMap map = GenerateMap({side(0), side(1), seed++, 40, MostVillagesPerTribe(TribeCount)});
        benchmark::DoNotOptimize(map);
    }
}
BENCHMARK(GenerateMapOfSize)
    ->ArgNames({"width", "height"})
    ->Args({110, 109})
    ->Args({16, 750})
    ->Args({1000, 1000})
    ->Unit(benchmark::kMillisecond);

// What the dialog does on each change: generate, draw the preview, show it.
void GeneratePreviewUpdate(benchmark::State& state)
{
    GenerateMapDialog dialog(nullptr);
    dialog.widthBox()->setText(QStringLiteral("110"));
    dialog.heightBox()->setText(QStringLiteral("109"));
    std::uint64_t seed = 1;
    for (auto _ : state) {
        dialog.seedBox()->setText(QString::number(seed++));
        benchmark::DoNotOptimize(dialog.previewImage().constBits());
    }
}
BENCHMARK(GeneratePreviewUpdate)->Unit(benchmark::kMillisecond);

void PreviewPicture(benchmark::State& state)
{
    const GeneratedMap map = GenerateMap({110, 109, 1, 40, MostVillagesPerTribe(TribeCount)});
    for (auto _ : state) {
        QImage image = MapPreview(map.grid, static_cast<int>(state.range(0)), GreyTribeColours());
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(PreviewPicture)->ArgName("scale")->DenseRange(1, 4, 3)->Unit(benchmark::kMicrosecond);

}  // namespace

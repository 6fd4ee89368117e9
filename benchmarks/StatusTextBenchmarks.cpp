// Refreshing the status labels when the configuration file's names are made
// of placeholders: each "%SELTERRAIN%" in the name would bring the whole
// description back, a thousand times over.

#include "editing/StatusLabels.h"

#include <benchmark/benchmark.h>

namespace arvenna {
namespace {

void DescribeTileWithPlaceholderNames(benchmark::State& bench)
{
    EditorState state;
    state.document.replaceMap(MapGrid(16, 16, Tile{.terrain = 0}), {}, {}, false, false);
    state.loaded.catalog.terrainNames[0] = QStringLiteral("%SELTERRAIN%").repeated(1000);  // 12 KB
    for (size_t i = 0; i < state.controls.labelTags.size(); ++i)
        state.controls.labelTags[i] = QStringLiteral("%TERRAIN% %SELTERRAIN%");
    for (auto _ : bench) {
        DescribeTile(state);
        benchmark::DoNotOptimize(state.controls.labelCaptions.data());
    }
    bench.counters["caption_chars"] = double(state.controls.labelCaptions[0].size());
}
BENCHMARK(DescribeTileWithPlaceholderNames)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace arvenna

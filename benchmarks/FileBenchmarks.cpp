// Reading and writing large maps and village files, through the same
// functions Open and Save use, on files in a temporary folder.

#include "files/MapFileFormat.h"
#include "files/MapFiles.h"
#include "files/VillageFileFormat.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

namespace arvenna {
namespace {

constexpr int MapSide = 1000;
constexpr int VillageCount = 10000;

// Answers every question with No and shows nothing.
class SilentPlatform : public Platform {
public:
    MessageReply showMessage(const QString&, const QString&, MessageButtons, MessageIcon) override
    {
        return MessageReply::No;
    }
    FileDialogResult showFileDialog(const FileDialogRequest&) override { return {}; }
    std::optional<MapSizeTexts> askMapSize(const MapSizeJudge&) override { return {}; }
    bool fileExists(const QString& path) override { return QFile::exists(path); }
    std::optional<bool> isReadOnly(const QString&) override { return false; }
    void endProgram(int) override {}
};

// A map of random cells, every kind of terrain byte the editor writes.
MapGrid RandomMap()
{
    std::mt19937 random(1234);
    MapGrid grid(MapSide, MapSide);
    for (Tile& tile : grid.cells())
        tile = DecodeTerrainByte(static_cast<std::uint8_t>(random() & 0xEF));
    return grid;
}

VillageList RandomVillages(int count)
{
    std::mt19937 random(99);
    VillageList villages;
    for (int i = 0; i < count; ++i)
        villages.push_back({std::uint8_t(1 + random() % TribeCount), std::int16_t(random() % MapSide),
                            std::int16_t(random() % MapSide)});
    return villages;
}

EditorState StateWithTribes()
{
    EditorState state;
    const char* names[] = {"Vennari", "Oskeli", "Marhu", "Tirvani", "Quessa", "Dorrak", "Sulime", "Haldune"};
    for (int tribe = 1; tribe <= TribeCount; ++tribe)
        state.catalog.tribes[tribe].name = names[tribe - 1];
    return state;
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

void ReadLargeMap(benchmark::State& bench)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("large.mp");
    WriteFile(path, EncodeMapFile(RandomMap()));
    SilentPlatform platform;
    EditorState state;
    for (auto _ : bench) {
        if (!ReadMapFile(state, platform, path))
            bench.SkipWithError("the map was refused");
        benchmark::DoNotOptimize(state.grid.cells().data());
    }
}
BENCHMARK(ReadLargeMap)->Unit(benchmark::kMillisecond);

// The whole Save: map file and a village file of the most villages the editor
// places, each written beside its target and then put in its place.
void SaveLargeMap(benchmark::State& bench)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("large.mp");
    SilentPlatform platform;
    EditorState state = StateWithTribes();
    state.grid = RandomMap();
    state.villages = RandomVillages(MaxPlacedVillages);
    for (auto _ : bench) {
        if (!SaveMapFiles(state, platform, path))
            bench.SkipWithError("the save failed");
    }
}
BENCHMARK(SaveLargeMap)->Unit(benchmark::kMillisecond);

void EncodeLargeMap(benchmark::State& bench)
{
    const MapGrid grid = RandomMap();
    for (auto _ : bench)
        benchmark::DoNotOptimize(EncodeMapFile(grid));
}
BENCHMARK(EncodeLargeMap)->Unit(benchmark::kMillisecond);

// Reading and placing ten thousand villages on a large map, as Open does.
void ReadManyVillages(benchmark::State& bench)
{
    QTemporaryDir folder;
    EditorState state = StateWithTribes();
    state.grid = MapGrid(MapSide, MapSide, OceanTile);
    state.filePath = folder.filePath("large.mp");
    WriteFile(VillageFilePath(state.filePath), EncodeVillageFile(RandomVillages(VillageCount), state.catalog));
    SilentPlatform platform;
    for (auto _ : bench) {
        ReadVillageFile(state, platform);
        if (state.villages.size() != VillageCount)
            bench.SkipWithError("villages were lost");
    }
}
BENCHMARK(ReadManyVillages)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace arvenna

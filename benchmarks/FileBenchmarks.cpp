// Reading and writing large maps and village files, through the same
// functions Open and Save use, on files in a temporary folder.

#include "core/MapDocument.h"
#include "files/DiskChanges.h"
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

TerrainCatalog CatalogWithTribes()
{
    TerrainCatalog catalog;
    const char* names[] = {"Vennari", "Oskeli", "Marhu", "Tirvani", "Quessa", "Dorrak", "Sulime", "Haldune"};
    for (int tribe = 1; tribe <= TribeCount; ++tribe)
        catalog.tribes[tribe].name = names[tribe - 1];
    return catalog;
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
    for (auto _ : bench) {
        const LoadedMap map = ReadMapFile(path);
        if (!map.grid)
            bench.SkipWithError("the map was refused");
        benchmark::DoNotOptimize(map.grid->cells().data());
    }
}
BENCHMARK(ReadLargeMap)->Unit(benchmark::kMillisecond);

// The whole Save: map file and a village file of the most villages the editor
// places, each written beside its target and then put in its place; with
// the argument 1 as the editor saves, with the stamps of the files written
// (a hash of the 3 MB map file) for the check of the next Save.
void SaveLargeMap(benchmark::State& bench)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("large.mp");
    const TerrainCatalog catalog = CatalogWithTribes();
    const MapGrid grid = RandomMap();
    const VillageList villages = RandomVillages(MaxPlacedVillages);
    DiskFileWriting disk;
    std::optional<PairStamp> written;
    for (auto _ : bench) {
        if (WriteMapFiles(disk, path, grid, &villages, catalog, ExistingFiles::Replace,
                          bench.range(0) == 1 ? &written : nullptr))
            bench.SkipWithError("the save failed");
    }
}
BENCHMARK(SaveLargeMap)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The hash of a 1000 x 1000 map file's bytes.
void HashLargeMapFile(benchmark::State& bench)
{
    const QByteArray bytes = EncodeMapFile(RandomMap());
    for (auto _ : bench)
        benchmark::DoNotOptimize(ContentHash(bytes));
}
BENCHMARK(HashLargeMapFile)->Unit(benchmark::kMillisecond);

// The check before a Save replaces the map file: a file saved long ago (its
// size and time say enough), and one saved a moment ago, whose bytes are
// read and hashed, since a second write in the same step of the file
// system's clock would keep its time.
void CheckForChangesOnDisk(benchmark::State& bench)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("large.mp");
    const QByteArray bytes = EncodeMapFile(RandomMap());
    WriteFile(path, bytes);
    DiskFileWriting disk;
    FileStamp seen = StampOfBytes(disk, path, bytes);
    if (bench.range(0) == 0)
        seen.seenAt = seen.modified.addSecs(3600);
    for (auto _ : bench) {
        if (ChangedSince(disk, path, seen))
            bench.SkipWithError("taken for changed");
    }
}
BENCHMARK(CheckForChangesOnDisk)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The sync of the folder that makes the renames of a save last.
void SyncFolderAfterRename(benchmark::State& bench)
{
    QTemporaryDir folder;
    DiskFileWriting disk;
    int round = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        const QString path = folder.filePath(QStringLiteral("f%1").arg(round++));
        WriteFile(path + ".new", "x");
        QString error;
        disk.rename(path + ".new", path, error);
        bench.ResumeTiming();
        disk.syncFolder(folder.path());
    }
}
BENCHMARK(SyncFolderAfterRename)->Unit(benchmark::kMicrosecond);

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
    const TerrainCatalog catalog = CatalogWithTribes();
    const QString path = folder.filePath("large.mp");
    WriteFile(VillageFilePath(path), EncodeVillageFile(RandomVillages(VillageCount), catalog));
    MapDocument document;
    for (auto _ : bench) {
        LoadedMap map;
        map.grid = MapGrid(MapSide, MapSide, OceanTile);
        ReadVillageFile(map, path, catalog);
        document.replaceMap(std::move(*map.grid), std::move(map.villages), path, false, false);
        if (document.villages().size() != VillageCount)
            bench.SkipWithError("villages were lost");
    }
}
BENCHMARK(ReadManyVillages)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace arvenna

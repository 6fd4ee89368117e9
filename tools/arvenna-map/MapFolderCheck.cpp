#include "MapFolderCheck.h"

#include "ToolMap.h"
#include "analysis/WholeMapCheck.h"

#include <QDir>
#include <QDirIterator>

#include <algorithm>
#include <atomic>
#include <new>
#include <thread>

namespace arvenna {

namespace {

CheckedFile CheckFile(const QString& file, const TerrainCatalog& catalog, std::optional<KeptPair> keep)
{
    CheckedFile checked{file, std::nullopt, {}};
    const ToolLoadResult loaded = LoadMapForTool(file, catalog, keep);
    if (const auto* error = std::get_if<ToolLoadError>(&loaded)) {
        checked.unreadable = error->file + QStringLiteral(": ") + error->problem;
        return checked;
    }
    const ToolMap& map = std::get<ToolMap>(loaded);
    try {
        checked.problems = CheckWholeMap({map.grid(), map.villages(), map.villageFileFound, map.droppedLines}, catalog);
    } catch (const std::bad_alloc&) {
        // On a worker thread an exception would end the program: the file is said to be unchecked.
        checked.unreadable = file + QStringLiteral(": out of memory while checking it");
    }
    return checked;
}

}  // namespace

QStringList MapsBelow(const QString& folder)
{
    QStringList maps;
    QDirIterator found(folder, {QStringLiteral("*.mp")}, QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext())
        maps << found.next();
    std::sort(maps.begin(), maps.end());
    return maps;
}

std::vector<CheckedFile> CheckFiles(const QStringList& files, const TerrainCatalog& catalog, int threads,
                                    std::optional<KeptPair> keep)
{
    std::vector<CheckedFile> checked(static_cast<std::size_t>(files.size()));
    // Each thread takes the next file not yet taken: maps of any size share the cores evenly.
    std::atomic<qsizetype> next{0};
    const auto work = [&] {
        for (qsizetype i = next++; i < files.size(); i = next++)
            checked[static_cast<std::size_t>(i)] = CheckFile(files[i], catalog, keep);
    };
    const int helpers = std::clamp<int>(threads, 1, static_cast<int>(std::max<qsizetype>(files.size(), 1))) - 1;
    std::vector<std::jthread> pool;
    for (int i = 0; i < helpers; ++i)
        pool.emplace_back(work);
    work();
    pool.clear();  // joins them, before the results leave
    return checked;
}

}  // namespace arvenna

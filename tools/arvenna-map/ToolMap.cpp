#include "ToolMap.h"

#include "files/MapFiles.h"
#include "files/VillageFileFormat.h"

#include <QDir>

#include <algorithm>

namespace arvenna {

namespace {

// Dropped village lines and cells named twice are no error here: `check`
// reports them as problems of the map.
bool StopsTheTool(const FileProblem& problem)
{
    return problem.kind != FileProblem::Kind::VillageLinesDropped && problem.kind != FileProblem::Kind::CellsNamedTwice;
}

}  // namespace

std::optional<ToolLoadError> SettleInterruptedSave(const QString& mapPath, std::optional<KeptPair> keep)
{
    const std::vector<InterruptedSave> saves = FindInterruptedSaves(mapPath, VillageFilePath(mapPath));
    if (saves.empty())
        return std::nullopt;
    if (!keep) {
        return ToolLoadError{QDir::toNativeSeparators(saves.back().newMap),
                             QStringLiteral("a save of %1 was stopped before it finished, so the map file and its "
                                            "village file may not belong together; --keep newer finishes that save, "
                                            "--keep older puts back the pair from before it")
                                 .arg(QDir::toNativeSeparators(mapPath))};
    }
    DiskFileWriting disk;
    if (const std::optional<FileWriteProblem> problem = SettleInterruptedSaves(disk, saves, *keep))
        return ToolLoadError{QDir::toNativeSeparators(problem->path), problem->reason};
    return std::nullopt;
}

ToolLoadResult LoadMapForTool(const QString& mapPath, const TerrainCatalog& catalog, std::optional<KeptPair> keep)
{
    if (std::optional<ToolLoadError> refused = SettleInterruptedSave(mapPath, keep))
        return *refused;
    // Read as Open reads it, with its refusals: a header promising more cells
    // than the editor opens, or than the memory holds, allocates nothing.
    LoadedMap loaded = LoadMapFiles(mapPath, catalog);
    const auto stop = std::find_if(loaded.problems.begin(), loaded.problems.end(), StopsTheTool);
    if (stop != loaded.problems.end())
        return ToolLoadError{stop->path, stop->reason};

    ToolMap map;
    map.villageFileFound = loaded.villageFileFound;
    map.droppedLines = std::move(loaded.droppedVillageLines);
    map.document.replaceMap(std::move(*loaded.grid), std::move(loaded.villages), mapPath, false, false);
    return map;
}

}  // namespace arvenna

#include "ToolMap.h"

#include "files/MapFiles.h"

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

ToolLoadResult LoadMapForTool(const QString& mapPath, const TerrainCatalog& catalog)
{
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

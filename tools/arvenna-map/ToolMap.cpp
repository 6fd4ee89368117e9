#include "ToolMap.h"

#include "files/MapFiles.h"

#include <QFileInfo>

namespace arvenna {

ToolLoadResult LoadMapForTool(const QString& mapPath, const TerrainCatalog& catalog)
{
    if (QFileInfo(mapPath).isDir())
        return ToolLoadError{mapPath, QStringLiteral("is a folder, not a map file")};
    // Read as the editor opens it, with the same refusals.
    LoadedMap loaded = LoadMapFiles(mapPath, catalog);
    for (const FileProblem& problem : loaded.problems) {
        if (problem.kind != FileProblem::Kind::VillageLinesDropped)
            return ToolLoadError{problem.path, problem.reason};
    }
    ToolMap map;
    map.villageFileFound = loaded.villageFileFound;
    for (const int line : loaded.droppedVillageLines)
        map.droppedLines.push_back({line});
    map.document.replaceMap(std::move(*loaded.grid), std::move(loaded.villages), mapPath, false, false);
    return map;
}

}  // namespace arvenna

#pragma once

#include "core/MapGrid.h"
#include "core/TerrainCatalog.h"
#include "core/VillageList.h"
#include "files/MapCheck.h"

#include <QString>

#include <variant>
#include <vector>

namespace arvenna {

// A map as the command-line tool reads it: the cells, each carrying the tribe
// of the last village entry on it, and the village list as the file gives it.
struct ToolMap {
    MapGrid grid;
    VillageList villages;
    bool villageFileFound = false;
    std::vector<DroppedVillageLine> droppedLines;
};

// A file that could not be read, and why.
struct ToolLoadError {
    QString file;
    QString problem;
};

using ToolLoadResult = std::variant<ToolMap, ToolLoadError>;

// Reads the map file and the village file beside it. A village file that is
// missing leaves the map without villages; one that exists but cannot be
// read is an error like an unreadable map file.
ToolLoadResult LoadMapForTool(const QString& mapPath, const TerrainCatalog& catalog);

// Marks each village's cell with its tribe, in list order, so that a later
// entry on the same cell wins; entries beyond the map mark nothing.
void MarkVillageCells(const VillageList& villages, MapGrid& grid);

}  // namespace arvenna

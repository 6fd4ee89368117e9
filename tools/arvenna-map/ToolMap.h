#pragma once

#include "core/MapDocument.h"
#include "core/TerrainCatalog.h"
#include "core/VillageList.h"
#include "files/MapCheck.h"

#include <QString>

#include <variant>
#include <vector>

namespace arvenna {

// A map as the command-line tool reads it: the map document, as the editor
// opens it (each cell carrying the tribe of the last village entry on it, the
// village list as the file gives it), and what the check needs to know of
// the village file.
struct ToolMap {
    MapDocument document;
    const MapGrid& grid() const { return document.grid(); }
    const VillageList& villages() const { return document.villages(); }
    bool villageFileFound = false;
    std::vector<int> droppedLines;  // village file lines that gave no village
};

// A file that could not be read, and why.
struct ToolLoadError {
    QString file;
    QString problem;
};

using ToolLoadResult = std::variant<ToolMap, ToolLoadError>;

// Reads the map file and the village file beside it as the editor's Open
// does. A village file that is missing leaves the map without villages; one
// that exists but cannot be read is an error like an unreadable map file.
ToolLoadResult LoadMapForTool(const QString& mapPath, const TerrainCatalog& catalog);

}  // namespace arvenna

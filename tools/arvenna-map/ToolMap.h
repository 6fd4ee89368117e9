#pragma once

#include "core/MapDocument.h"
#include "core/TerrainCatalog.h"
#include "core/VillageList.h"
#include "files/MapCheck.h"
#include "files/SafeFileWrite.h"

#include <QString>

#include <optional>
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

// A save of the map at `mapPath` that was stopped part way (a ready map file
// beside it) leaves a map file and a village file that may not belong
// together. With `keep` it is settled as Open settles it; without, it is an
// error that names the ready file and says how to settle it. None when the
// map may be read or written.
std::optional<ToolLoadError> SettleInterruptedSave(const QString& mapPath, std::optional<KeptPair> keep);

// Reads the map file and the village file beside it as the editor's Open
// does, once a save of it stopped part way is settled (SettleInterruptedSave).
// A village file that is missing leaves the map without villages; one
// that exists but cannot be read is an error like an unreadable map file.
ToolLoadResult LoadMapForTool(const QString& mapPath, const TerrainCatalog& catalog,
                              std::optional<KeptPair> keep = std::nullopt);

}  // namespace arvenna

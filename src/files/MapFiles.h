#pragma once

#include "core/MapGrid.h"
#include "core/TerrainCatalog.h"
#include "core/VillageList.h"

#include <QString>

#include <optional>
#include <vector>

namespace arvenna {

// Something that went wrong reading or writing a map's files, as a value:
// the command that met it decides how to tell the user.
struct FileProblem {
    enum class Kind {
        MapUnreadable,      // the map file cannot be opened or read
        MapNotAMap,         // it does not hold a whole map
        VillagesUnreadable, // the village file exists but cannot be read
        MapNotWritten,
        VillagesNotWritten,
    };
    Kind kind = Kind::MapUnreadable;
    QString path;
    QString reason;
};

// A map file read with its village file. Without a grid the map file was
// refused; villages are then not read.
struct LoadedMap {
    std::optional<MapGrid> grid;
    VillageList villages;
    std::vector<FileProblem> problems;
};

// Reads the map file at `path`. A file that cannot be read, or that holds
// less than its header promises, gives a problem that names it and no grid.
LoadedMap ReadMapFile(const QString& path);

// Reads the village file beside the map file `mapPath` into `map`. Without a
// village file the map has no villages; one that exists but cannot be read
// is a problem.
void ReadVillageFile(LoadedMap& map, const QString& mapPath, const TerrainCatalog& catalog);

// The map file at `path` and its village file, as Open reads them.
LoadedMap LoadMapFiles(const QString& path, const TerrainCatalog& catalog);

// Writes the map file at `path`, then (when `villages` is given) the village
// file beside it. Each file is replaced only once its new content is
// complete; a failure stops the save and is returned.
std::optional<FileProblem> WriteMapFiles(const QString& path, const MapGrid& grid, const VillageList* villages,
                                         const TerrainCatalog& catalog);

}  // namespace arvenna

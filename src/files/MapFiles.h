#pragma once

#include "AvailableMemory.h"
#include "FileWriting.h"
#include "SafeFileWrite.h"
#include "core/MapDocument.h"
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
        MapUnreadable,        // the map file cannot be opened or read
        MapNotAMap,           // it does not hold a whole map
        VillagesUnreadable,   // the village file exists but cannot be read
        VillageLinesDropped,  // lines of the village file that give no village; Save leaves them out
        CellsNamedTwice,      // cells that more than one village entry names; Save keeps the one shown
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
    bool villageFileFound = false;
    std::vector<int> droppedVillageLines;  // lines with numbers that gave no village
    std::vector<FileProblem> problems;
    PairStamp seen;  // the two files as they were read
};

// Reads the map file at `path`. A file that cannot be read, that holds less
// than its header promises, or whose map is larger than the editor opens or
// than `availableMemory` bytes hold, gives a problem that names it and no
// grid; its header is judged before anything is allocated.
LoadedMap ReadMapFile(const QString& path, qint64 availableMemory = AvailableMemory());

// Reads the village file beside the map file `mapPath` into `map`. Without a
// village file the map has no villages; one that exists but cannot be read
// (also for want of memory) is a problem, and so are lines that give no
// village and cells that more than one entry names.
void ReadVillageFile(LoadedMap& map, const QString& mapPath, const TerrainCatalog& catalog);

// The map file at `path` and its village file, as Open reads them.
LoadedMap LoadMapFiles(const QString& path, const TerrainCatalog& catalog, qint64 availableMemory = AvailableMemory());

// The villages a save writes: the entries that the map shows and those off
// the map, in list order. An entry on a cell that shows another one (an
// earlier line of the village file for that cell, or one left when the
// village shown there was removed) is left out: read again, it would show.
VillageList VillagesToSave(const MapDocument& document);

// Writes the map file at `path` and (when `villages` is given) the village
// file beside it, so that both are replaced whole or neither changes; a
// failure names the file and is returned. With `existing` Refuse a file of
// either name, also one made while the save runs, is left as it is and
// the save fails. On success `written` (when given) gets the stamps of the
// two files as they are now on the disk, or none when the memory for them
// ran out.
std::optional<FileProblem> WriteMapFiles(FileWriting& files, const QString& path, const MapGrid& grid,
                                         const VillageList* villages, const TerrainCatalog& catalog,
                                         ExistingFiles existing = ExistingFiles::Replace,
                                         std::optional<PairStamp>* written = nullptr);

}  // namespace arvenna

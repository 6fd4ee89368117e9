#include "OpenMapCheck.h"

#include "analysis/WholeMapCheck.h"
#include "files/MapFiles.h"

#include <utility>

namespace arvenna {

std::vector<MapProblem> CheckOpenMap(const EditorState& state)
{
    // The village file on disk says whether there is one and which of its
    // lines reading drops; a map without a file has neither.
    bool villageFileFound = true;
    std::vector<int> droppedLines;
    if (!state.document.filePath().isEmpty()) {
        LoadedMap onDisk;
        ReadVillageFile(onDisk, state.document.filePath(), state.loaded.catalog);
        villageFileFound = onDisk.villageFileFound;
        droppedLines = std::move(onDisk.droppedVillageLines);
    }
    return CheckWholeMap({state.document.grid(), state.document.villages(), villageFileFound, std::move(droppedLines)},
                         state.loaded.catalog);
}

}  // namespace arvenna

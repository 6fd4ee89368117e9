#include "OpenMapCheck.h"

#include "DroppedVillageLines.h"
#include "VillageFileFormat.h"

#include <QFile>

namespace arvenna {

std::vector<MapProblem> CheckOpenMap(const EditorState& state)
{
    bool villageFileFound = true;
    std::vector<DroppedVillageLine> droppedLines;
    if (!state.document.filePath().isEmpty()) {
        QFile villageFile(VillageFilePath(state.document.filePath()));
        villageFileFound = villageFile.exists();
        if (villageFileFound && villageFile.open(QIODevice::ReadOnly))
            droppedLines = FindDroppedVillageLines(villageFile.readAll(), state.loaded.catalog);
    }
    return CheckMap({state.document.grid(), state.document.villages(), villageFileFound, std::move(droppedLines)}, state.loaded.catalog);
}

}  // namespace arvenna

#include "OpenMapCheck.h"

#include "DroppedVillageLines.h"
#include "VillageFileFormat.h"

#include <QFile>

namespace arvenna {

std::vector<MapProblem> CheckOpenMap(const EditorState& state)
{
    bool villageFileFound = true;
    std::vector<DroppedVillageLine> droppedLines;
    if (!state.filePath.isEmpty()) {
        QFile villageFile(VillageFilePath(state.filePath));
        villageFileFound = villageFile.exists();
        if (villageFileFound && villageFile.open(QIODevice::ReadOnly))
            droppedLines = FindDroppedVillageLines(villageFile.readAll(), state.catalog);
    }
    return CheckMap({state.grid, state.villages, villageFileFound, std::move(droppedLines)}, state.catalog);
}

}  // namespace arvenna

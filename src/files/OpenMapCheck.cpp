/*
 * Gathers what the map check needs from the open map and passes it, with the loaded catalog, to
 * CheckMap: the grid, the villages, whether the village file exists, and which lines of that file
 * the decoder dropped.
 */
#include "OpenMapCheck.h"

#include "VillageFileFormat.h"

#include <QFile>

namespace arvenna {

std::vector<MapProblem> CheckOpenMap(const EditorState& state)
{
    // A map with no file path counts as having its village file.
    bool villageFileFound = true;
    std::vector<DroppedVillageLine> droppedLines;
    if (!state.document.filePath().isEmpty()) {
        QFile villageFile(VillageFilePath(state.document.filePath()));
        villageFileFound = villageFile.exists();
        // A village file that exists but cannot be opened adds no dropped lines.
        if (villageFileFound && villageFile.open(QIODevice::ReadOnly)) {
            for (const int line : DecodeVillageFile(villageFile.readAll(), state.loaded.catalog).droppedLines)
                droppedLines.push_back({line});
        }
    }
    return CheckMap({state.document.grid(), state.document.villages(), villageFileFound, std::move(droppedLines)}, state.loaded.catalog);
}

}  // namespace arvenna

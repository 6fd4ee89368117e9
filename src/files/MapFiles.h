#pragma once

#include "core/EditorState.h"
#include "core/Platform.h"

#include <QString>

namespace arvenna {

// Reads the map file at `path` into `grid`. A file that cannot be read, or
// that holds less than its header promises, is refused with a message that
// names it, and the state is left as it was. Villages are not touched.
bool ReadMapFile(EditorState& state, Platform& platform, const QString& path);

// Reads the village file beside `filePath` into `villages` and marks their
// cells; a later village on the same cell takes it over, and villages outside
// the map stay in the list without marking a cell. Without a village file the
// map has no villages; one that exists but cannot be read is reported.
void ReadVillageFile(EditorState& state, Platform& platform);

// Writes the map file at `path`, then the village file beside it (asking
// about random villages when there are none). Each file is replaced only once
// its new content is complete, so a failed save leaves the earlier file as it
// was. On success `path` becomes `filePath` and `dirty` is cleared; a failure
// is reported with the file and the reason, and the map stays unsaved.
bool SaveMapFiles(EditorState& state, Platform& platform, const QString& path);

}  // namespace arvenna

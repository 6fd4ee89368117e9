#pragma once

#include "editing/EditorState.h"
#include "files/MapCheck.h"

#include <vector>

namespace arvenna {

// The check of the map open in the editor: its cells and village list as they
// stand, and the village file beside its map file as it lies on disk. A map
// that has no file yet has no village file to miss.
std::vector<MapProblem> CheckOpenMap(const EditorState& state);

}  // namespace arvenna

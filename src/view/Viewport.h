#pragma once

#include "core/EditorState.h"

namespace arvenna {

// Gives the map surface the map's size at the current cell size, and the
// scroll bars the map's size in cells.
void SizeMapSurface(EditorState& state);

}  // namespace arvenna

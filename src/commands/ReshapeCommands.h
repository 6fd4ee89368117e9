#pragma once

#include "core/Platform.h"
#include "editing/EditorState.h"

#include <QRegion>

namespace arvenna {

// The Map menu's changes of the whole map, each one undo step, refused on a
// read-only map with its message.
// Resize: the resize dialog judges the size by New's limits as the map grows;
// villages that would fall off are asked about first.
void RunResize(EditorState& state, Platform& platform);
// Offset: every cell moves, wrapping round the edges or falling off them.
void RunOffset(EditorState& state, Platform& platform);
// Replace: a look by another in `selection` (cells of the map), or in the
// whole map when it is empty; the cells the rules refuse are told in one message.
void RunReplace(EditorState& state, Platform& platform, const QRegion& selection);

}  // namespace arvenna

#pragma once

#include "core/Platform.h"
#include "editing/EditorState.h"

#include <QRect>

namespace arvenna {

// File > Export as Image: asks for the cells (the whole map, or those around
// `selection` when it is not empty), the zoom level, the format and the file,
// then writes the picture through the streaming renderer that
// `arvenna-map render` uses, with a progress window that can cancel. The
// picture takes its name only when whole: a cancelled or failed export
// leaves no file (and an earlier picture of that name as it was), and says so.
void RunExportImage(const EditorState& state, Platform& platform, const QRect& selection);

// The picture file proposed for a map: beside its map file, by its name.
QString SuggestedImagePath(const QString& mapPath);

}  // namespace arvenna

#pragma once

#include "compare/MapComparison.h"
#include "core/PictureSets.h"
#include "core/TerrainCatalog.h"
#include "render/MapImageFile.h"

namespace arvenna {

// Writes a picture of `grid` (the second map of `comparison`) as `render`
// draws it at `zoomLevel`, every changed cell framed and every other dimmed
// (view/ChangeMarks.h). Cells beyond the part both maps have count as changed.
MapImageResult WriteDiffPicture(const MapGrid& grid, const MapComparison& comparison, const QString& path,
                                int zoomLevel, const PictureSets& pictures, const TribeTable& tribes);

}  // namespace arvenna

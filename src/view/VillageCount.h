#pragma once

#include "core/TerrainCatalog.h"
#include "core/VillageList.h"

#include <QString>

namespace arvenna {

// The status bar's count of the map's villages against the limit: "Villages: 12/84".
QString VillageCountText(const VillageList& villages);

// Its tooltip: the villages of each tribe, one tribe a line, in table order.
QString VillageCountTip(const VillageList& villages, const TerrainCatalog& names);

}  // namespace arvenna

#pragma once

#include "MapCheck.h"
#include "core/TerrainCatalog.h"

#include <QByteArray>

#include <vector>

namespace arvenna {

// The lines of a village file that reading it drops although they sit where
// villages are listed: inside a tribe's section, a line with text but no ","
// or with a coordinate beyond 16 bits; outside every section, a line with a
// ",". Sections are found exactly as reading the file finds them.
std::vector<DroppedVillageLine> FindDroppedVillageLines(const QByteArray& bytes, const TerrainCatalog& catalog);

}  // namespace arvenna

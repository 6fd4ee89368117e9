#pragma once

#include "GeneratorSettings.h"

#include "core/MapGrid.h"
#include "core/VillageList.h"

namespace arvenna {

struct GeneratedMap {
    MapGrid grid;          // village cells carry their tribe
    VillageList villages;  // tribe by tribe, each tribe's villages row by row
};

// A believable world: arctic poles, continents and islands in the ocean with
// sea lanes in open water, ground by latitude and moisture, ranges of hills
// and mountains, rivers running down to the sea, forests by climate and the
// villages of each tribe in a region of their own. The same settings give the
// same map on every machine.
GeneratedMap GenerateMap(const GeneratorSettings& settings);

}  // namespace arvenna

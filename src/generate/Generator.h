#pragma once

#include "Fairness.h"
#include "GeneratorSettings.h"

#include "core/MapGrid.h"
#include "core/VillageList.h"

namespace arvenna {

struct GeneratedMap {
    MapGrid grid;          // village cells carry their tribe
    VillageList villages;  // tribe by tribe, each tribe's villages row by row
    FairStart fairness;    // the tribes' home land by the generator's regions
};

// A believable world: arctic poles, continents and islands in the ocean (in
// the settings' shape) with a few sea lanes between them, ground by latitude
// and moisture, ranges of mountains with hills on their flanks and groups of
// hills, rivers running down to the sea and joining on the way, forests by
// climate, and the villages of each tribe that takes part in a region of its
// own with as much land as the others'. The same settings give the same map
// on every machine; a symmetry that does not fit the size counts as none.
GeneratedMap GenerateMap(const GeneratorSettings& settings);

}  // namespace arvenna

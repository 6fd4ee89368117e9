#pragma once

#include "Seas.h"
#include "Symmetry.h"

#include "core/MapGrid.h"

#include <cstdint>

namespace arvenna {

// Sea lanes as a map maker draws them: routes that bend with the open sea,
// keep to the middle of the water between the landmasses and a cell off
// every coast and pole, one or two cells wide, joining the continents to
// each other and to the open sea beyond the map's left and right edges.
// Then every landmass that holds a village gets a lane on a sea that washes
// it, where none does yet, so that ships from the lanes reach every
// village; and a map with open sea has at least one lane. Lanes lie only
// on seas, never on lakes. Call it once the villages stand.
void LaySeaLanes(MapGrid& grid, const Seas& seas, std::uint64_t seed, const SymmetryGroup& symmetry);

}  // namespace arvenna

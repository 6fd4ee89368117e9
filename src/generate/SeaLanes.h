#pragma once

#include "Symmetry.h"

#include "core/MapGrid.h"

#include <cstdint>

namespace arvenna {

// A few sea lanes, each one or two cells wide: routes through open water that
// join the continents to each other and to the open sea beyond the map's left
// and right edges, keeping a cell off every coast and pole.
void LaySeaLanes(MapGrid& grid, std::uint64_t seed, const SymmetryGroup& symmetry);

}  // namespace arvenna

#pragma once

#include "Symmetry.h"

#include "core/MapGrid.h"

#include <cstdint>
#include <vector>

namespace arvenna {

// Rivers from high ground down to the sea (or to a lake of ocean cells),
// joining where they meet: a river's last cell is land beside the water, and
// a river keeps a cell away from the others except where it joins one. A
// river grows major after a length or below a junction. Relief on a river
// cell follows the river's one major flag: a major river keeps no hills, a
// minor one lowers mountains to hills. Every river runs again at each image
// of the symmetry.
void LayRivers(MapGrid& grid, const std::vector<std::int32_t>& elevation, std::uint64_t seed,
               const SymmetryGroup& symmetry);

}  // namespace arvenna

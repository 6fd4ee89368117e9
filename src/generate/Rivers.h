#pragma once

#include "core/MapGrid.h"

#include <cstdint>
#include <vector>

namespace arvenna {

// Rivers from high ground down to the sea (or to a lake of ocean cells),
// joining where they meet. A river grows major after a length or below a
// junction. Relief on a river cell follows the river's one major flag: a
// major river keeps no hills, a minor one lowers mountains to hills.
void LayRivers(MapGrid& grid, const std::vector<std::int32_t>& elevation, std::uint64_t seed);

}  // namespace arvenna

#pragma once

#include "Symmetry.h"

#include "core/MapGrid.h"

#include <cstdint>
#include <vector>

namespace arvenna {

// The longest straight run of a river: a river bends as the land does.
constexpr int LongestStraightRiver = 5;

// Where the water of the land runs.
struct Drainage {
    // The neighbour each land cell drains to; -1 for water, arctic and land no sea reaches.
    std::vector<int> down;
    // The ground, with every basin filled up to its outlet: never higher down the way.
    std::vector<std::int32_t> level;
};

// Floods the land from the water upwards over `ground` (a height for
// every cell), so that every basin drains to the sea or to a lake of ocean
// cells. Basins fill in an order the seed shuffles, and the way down runs
// no more than LongestStraightRiver cells in a straight line while the land
// allows a turn.
Drainage DrainLand(const MapGrid& grid, const std::vector<std::int32_t>& ground, std::uint64_t seed);

// Rivers from high ground down to the sea (or to a lake of ocean cells),
// joining where they meet: a river's last cell is land beside the water, and
// a river keeps a cell away from the others except where it joins one, runs
// down the drainage of the ground (the elevation, its relief and small
// bumps) and bends at least every LongestStraightRiver cells. A
// river grows major after a length or below a junction. Relief on a river
// cell follows the river's one major flag: a major river keeps no hills, a
// minor one lowers mountains to hills. Every river runs again at each image
// of the symmetry.
void LayRivers(MapGrid& grid, const std::vector<std::int32_t>& elevation, std::uint64_t seed,
               const SymmetryGroup& symmetry);

}  // namespace arvenna

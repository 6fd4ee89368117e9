#pragma once

#include "Islands.h"

#include "core/MapGrid.h"

#include <cstdint>
#include <vector>

namespace arvenna {

// The water of a map in bodies of cells joined side by side, the way ships
// sail. A sea reaches the map's edge, directly or across arctic; a lake is
// closed in by land. Sea lanes lie only on the open water of a sea: cells
// two steps or more from every shore and pole (on a small map whose seas
// have none, any cell of a sea), so that a ship on a lane reaches every
// landmass on that sea's shores.
struct Seas {
    static constexpr int NoBody = -1;

    std::vector<int> body;                // each water cell's body of water, NoBody for land and arctic
    std::vector<std::uint8_t> navigable;  // of each body: a sea with open water
    std::vector<int> shore;               // each cell's steps to the nearest shore (WaterDistanceToShore)
    int openShore = 2;                    // the fewest steps to the shore of open water
    Islands islands;

    // Whether a lane may lie on the cell.
    bool isOpenSea(int cell) const { return shore[cell] >= openShore && body[cell] != NoBody && navigable[body[cell]]; }
};

Seas FindSeas(const MapGrid& grid);

// For every cell, whether it is land of a landmass whose shores a navigable
// sea washes: the land a ship from a sea lane can reach, once that sea has one.
std::vector<std::uint8_t> LandShipsCanReach(const MapGrid& grid, const Seas& seas);

}  // namespace arvenna

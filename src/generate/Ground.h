#pragma once

#include <cstdint>

namespace arvenna {

// The land terrains (Tile::terrain while the cell is land) by the climate the
// generator lays each in.
enum Ground : std::uint8_t { Tundra, Desert, Plains, Prairie, Grassland, Savannah, Marsh, Swamp };

}  // namespace arvenna

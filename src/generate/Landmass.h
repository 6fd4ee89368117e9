#pragma once

#include "core/MapGrid.h"

#include <cstdint>
#include <vector>

namespace arvenna {

// The shape of the world: an elevation for every cell and the level of the
// sea that leaves the asked share of the cells between the poles dry.
struct Landmass {
    std::vector<std::int32_t> elevation;  // 0 .. NoiseMax
    int seaLevel = 0;                     // cells between the poles at or above it are land
};

// The size of the coarsest features: a few continents on any map.
int ContinentScale(int width, int height);

Landmass MakeLandmass(int width, int height, int landPercent, std::uint64_t seed);

// Arctic in the top and bottom rows, ocean below sea level, open plains
// (for the climate to change) elsewhere.
MapGrid LayLandAndSea(int width, int height, const Landmass& landmass);

// Sea lanes along winding lines through open ocean, away from every coast.
void LaySeaLanes(MapGrid& grid, std::uint64_t seed);

}  // namespace arvenna

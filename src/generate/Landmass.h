#pragma once

#include "Symmetry.h"

#include "core/MapGrid.h"
#include "core/MapShape.h"

#include <cstdint>
#include <vector>

namespace arvenna {

// The shape of the world: an elevation for every cell and the level of the
// sea that leaves the asked share of the cells between the poles dry.
struct Landmass {
    std::vector<std::int32_t> elevation;  // 0 .. NoiseMax
    int seaLevel = 0;                     // cells between the poles at or above it are land
    // The arctic cells: the top and bottom rows, and with a quarter turn
    // every edge, so that the poles turn with the map.
    std::vector<std::uint8_t> polar;
};

// The size of the coarsest features: a few continents on any map.
int ContinentScale(int width, int height);

// The elevation is as symmetric as the map. Continents: a few landmasses of
// fractal noise; a pangaea: the same, raised in the middle into one; an
// archipelago: finer noise cut by straits into many islands.
Landmass MakeLandmass(int width, int height, int landPercent, MapShape shape, std::uint64_t seed,
                      const SymmetryGroup& symmetry);

// Arctic at the poles, ocean below sea level, open plains (for the climate
// to change) elsewhere.
MapGrid LayLandAndSea(int width, int height, const Landmass& landmass);

}  // namespace arvenna

#pragma once

#include "Landmass.h"

namespace arvenna {

// Heat and moisture of every cell, each 0 .. ClimateMax.
constexpr int ClimateMax = 1023;

struct Climate {
    std::vector<int> heat;      // warmest at the middle rows, cooler on high ground
    std::vector<int> moisture;  // wetter near the coasts
};

// As symmetric as the map: with a quarter turn the poles lie at every edge.
Climate MakeClimate(const MapGrid& grid, const Landmass& landmass, std::uint64_t seed, const SymmetryGroup& symmetry);

// The ground of every land cell from its climate: tundra near the poles,
// plains, grassland and prairie in the temperate rows, desert and savannah
// towards the middle, marsh and swamp in wet lowlands.
void LayGround(MapGrid& grid, const Landmass& landmass, const Climate& climate);

// Forests where the climate is wet enough for the ground: dense in wet
// regions, sparse on dry ground, none in deserts or on mountains.
void GrowForests(MapGrid& grid, const Climate& climate, std::uint64_t seed, const SymmetryGroup& symmetry);

}  // namespace arvenna

#pragma once

#include <cstdint>
#include <vector>

namespace arvenna {

// The range of every noise value: 0 .. NoiseMax.
constexpr int NoiseMax = 65535;

// Fractal value noise over a width x height field, row by row, in integer
// arithmetic only, so that a seed gives the same field on every machine.
// The coarsest lattice has cells of `largestCell` map cells; each finer
// octave halves the cell and the weight, down to cells of `finestCell`.
std::vector<std::int32_t> FractalNoise(int width, int height, std::uint64_t seed, int largestCell, int finestCell = 2);

// Ridges: NoiseMax along the lines where the noise crosses its median,
// falling to 0 at the spread of most of its values, for mountain ranges.
void MakeRidged(std::vector<std::int32_t>& noise);

}  // namespace arvenna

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
std::vector<std::int32_t> FractalNoise(int width, int height, std::uint64_t seed, int largestCell,
                                       int finestCell = 2);

// Ridges: high along the lines where the noise crosses its middle value,
// for mountain ranges and sea lanes.
void MakeRidged(std::vector<std::int32_t>& noise);

}  // namespace arvenna

namespace arvenna {

// The level that about `perMille` thousandths of the counted values reach or
// pass: `counted` picks the values (non-zero counts), each value is clamped
// to 0 .. NoiseMax. Nothing counted gives a level above every value.
int LevelReachedBy(const std::vector<std::int32_t>& values, const std::vector<std::uint8_t>& counted, int perMille);

}  // namespace arvenna

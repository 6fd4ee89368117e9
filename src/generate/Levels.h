#pragma once

#include <cstdint>
#include <vector>

namespace arvenna {

// The level that about `perMille` thousandths of the counted values reach or
// pass: `counted` picks the values (non-zero counts), each value is clamped
// to 0 .. NoiseMax. Nothing counted gives a level above every value.
int LevelReachedBy(const std::vector<std::int32_t>& values, const std::vector<std::uint8_t>& counted, int perMille);

}  // namespace arvenna

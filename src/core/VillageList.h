#pragma once

#include <cstdint>
#include <vector>

namespace arvenna {

// The editor refuses to place more villages than this on one map; a village
// file may hold more.
constexpr int MaxPlacedVillages = 84;
constexpr int TribeCount = 8;

struct Village {
    std::uint8_t tribe = 0;  // 1..8
    std::int16_t x = 0;
    std::int16_t y = 0;

    friend bool operator==(const Village&, const Village&) = default;
};

// Villages in the order they were added. The map document keeps, for every
// cell with a village, the position of the entry that holds it.
using VillageList = std::vector<Village>;

}  // namespace arvenna

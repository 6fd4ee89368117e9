#pragma once

#include "MapGrid.h"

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

// Villages in the order they were added. For every cell with a village, the
// entry at the cell's villageIndex holds that cell's tribe and position.
using VillageList = std::vector<Village>;

// Appends a village and returns its position.
int AppendVillage(VillageList& villages, Village village);

// Removes the entry at `position`; later entries move down one place, and the
// cells that named them follow, so every cell still names its own entry.
// The removed entry's own cell is not touched.
void RemoveVillageEntry(VillageList& villages, MapGrid& grid, int position);

}  // namespace arvenna

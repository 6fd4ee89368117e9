#pragma once

#include "core/VillageList.h"

#include <cstdint>

namespace arvenna {

// Land share of a generated map, in percent of the cells between the poles.
constexpr int LeastLandPercent = 20;
constexpr int MostLandPercent = 70;
// The check refuses more villages of one tribe than the editor places on a map.
constexpr int MostVillagesPerTribe = MaxPlacedVillages;

struct GeneratorSettings {
    int width = 0;  // at least 16 cells each way
    int height = 0;
    std::uint64_t seed = 0;
    int landPercent = 40;      // LeastLandPercent .. MostLandPercent
    int villagesPerTribe = 8;  // 0 .. MostVillagesPerTribe; fewer where a tribe's region has no room
};

}  // namespace arvenna

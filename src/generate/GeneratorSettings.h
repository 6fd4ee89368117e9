#pragma once

#include "core/MapSymmetry.h"
#include "core/VillageList.h"

#include <QString>

#include <cstdint>

namespace arvenna {

// Land share of a generated map, in percent of the cells between the poles.
constexpr int LeastLandPercent = 20;
constexpr int MostLandPercent = 70;
// The editor places at most 84 villages on a map; the eight tribes share them.
constexpr int MostVillagesPerTribe = MaxPlacedVillages / TribeCount;

// Why a larger number of villages a tribe is refused, naming the map's limit.
QString VillagesPerTribeLimitText();

struct GeneratorSettings {
    int width = 0;  // at least 16 cells each way
    int height = 0;
    std::uint64_t seed = 0;
    int landPercent = 40;                      // LeastLandPercent .. MostLandPercent
    int villagesPerTribe = 8;                  // 0 .. MostVillagesPerTribe
    MapSymmetry symmetry = MapSymmetry::None;  // a quarter turn needs a square map
};

}  // namespace arvenna

#pragma once

#include "core/MapShape.h"
#include "core/MapSymmetry.h"
#include "core/TribeSet.h"
#include "core/VillageList.h"

#include <QString>

#include <algorithm>
#include <cstdint>

namespace arvenna {

// Land share of a generated map, in percent of the cells between the poles.
constexpr int LeastLandPercent = 20;
constexpr int MostLandPercent = 70;
// The editor places at most 84 villages on a map; the tribes that take part share them.
constexpr int MostVillagesPerTribe(int tribes)
{
    return MaxPlacedVillages / std::max(1, tribes);
}

// Why a larger number of villages a tribe is refused, naming the map's limit.
QString VillagesPerTribeLimitText(int tribes);

struct GeneratorSettings {
    int width = 0;  // at least 16 cells each way
    int height = 0;
    std::uint64_t seed = 0;
    int landPercent = 40;                      // LeastLandPercent .. MostLandPercent
    int villagesPerTribe = 8;                  // 0 .. MostVillagesPerTribe(tribes.count())
    MapSymmetry symmetry = MapSymmetry::None;  // a quarter turn needs a square map
    MapShape shape = MapShape::Continents;
    TribeSet tribes = TribeSet::All();  // the tribes that get villages; none counts as all
};

}  // namespace arvenna

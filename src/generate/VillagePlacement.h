#pragma once

#include "Fairness.h"
#include "HomeRegions.h"

#include "core/MapGrid.h"
#include "core/VillageList.h"

#include <cstdint>

namespace arvenna {

struct PlacedVillages {
    VillageList villages;  // tribe by tribe, each tribe's villages row by row
    std::array<int, TribeCount + 1> count{};
};

// Up to `perTribe` villages of each tribe: the first on its home, the others
// in its own region, with room to spare where the region has it, else
// nearest the home outside it. Villages stand on land that ships can reach
// (`reachable`, never on water, arctic or a landmass that only lakes wash)
// and never next to another village; with a symmetry each tribe group's
// villages take each other's places. Marks the village cells with their
// tribe.
PlacedVillages PlaceVillages(MapGrid& grid, int perTribe, const HomeRegions& regions, const SymmetryGroup& symmetry,
                             const std::vector<std::uint8_t>& reachable, std::uint64_t seed);

}  // namespace arvenna

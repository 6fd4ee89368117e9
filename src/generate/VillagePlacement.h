#pragma once

#include "core/MapGrid.h"
#include "core/VillageList.h"

#include <cstdint>

namespace arvenna {

// Up to `perTribe` villages of each tribe, each tribe in a region of its own
// around a home spread far from the others' homes. Villages stand on land
// (never on water or arctic), never next to another village, and keep more
// room where the region has it. Marks the village cells with their tribe;
// the list holds the tribes in order, each tribe's villages row by row.
VillageList PlaceVillages(MapGrid& grid, int perTribe, std::uint64_t seed);

}  // namespace arvenna

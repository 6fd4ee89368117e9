#pragma once

#include "Tile.h"
#include "VillageList.h"

#include <cstddef>

namespace arvenna {

// Villages cannot stand on arctic, ocean or sea lane.
inline bool CanHoldVillage(const Tile& cell)
{
    return IsLand(cell);
}

// Why a village may not go on a cell: arctic, ocean and sea lane hold none
// (Restriction), and a map holds at most 84 placed villages (Limit), which
// also refuses a change of tribe.
enum class VillageRefusal { None, Terrain, Limit };

// The placement rules for a village on `cell` of a map whose list holds
// `villageCount` entries; the terrain is judged first.
inline VillageRefusal VillagePlacementRefusal(const Tile& cell, std::size_t villageCount)
{
    if (!CanHoldVillage(cell))
        return VillageRefusal::Terrain;
    if (villageCount >= std::size_t{MaxPlacedVillages})
        return VillageRefusal::Limit;
    return VillageRefusal::None;
}

}  // namespace arvenna

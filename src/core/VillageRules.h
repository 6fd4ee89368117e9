#pragma once

#include "CellSymmetry.h"
#include "Tile.h"
#include "VillageList.h"

#include <QPoint>
#include <QSize>

#include <cstddef>
#include <vector>

namespace arvenna {

// The rules of placing villages, over plain cells and counts, so that the
// editor's tools and the map's analysis apply the same ones.

// Villages cannot stand on arctic, ocean or sea lane.
inline bool CanHoldVillage(const Tile& cell)
{
    return IsLand(cell);
}

// Why a village may not go on a cell: arctic, ocean and sea lane hold none
// (Restriction), and a map holds at most 84 placed villages (Limit), which
// also refuses a change of tribe.
enum class VillageRefusal { None, Terrain, Limit };

// The refusal of a village on `cell` of a map whose list holds `villageCount` entries.
inline VillageRefusal VillageRefusalFor(const Tile& cell, std::size_t villageCount)
{
    if (!CanHoldVillage(cell))
        return VillageRefusal::Terrain;
    if (villageCount >= static_cast<std::size_t>(MaxPlacedVillages))
        return VillageRefusal::Limit;
    return VillageRefusal::None;
}

// The tribe of copy `copy` (0 the village itself) when each copy takes the
// next tribe in table order: after the last tribe comes the first.
int CopyTribe(int tribe, int copy);

// A village and the tribe it gets.
struct SymmetricVillage {
    QPoint cell;
    int tribe = 0;

    friend bool operator==(const SymmetricVillage&, const SymmetricVillage&) = default;
};

// A village of `tribe` on `cell` and its symmetric copies on a map of
// `mapSize` cells, as SymmetricCells gives them: every copy keeps the
// tribe, or with `nextTribe` copy n takes CopyTribe(tribe, n).
std::vector<SymmetricVillage> SymmetricVillages(QPoint cell, int tribe, Symmetry symmetry, bool nextTribe,
                                                QSize mapSize);

}  // namespace arvenna

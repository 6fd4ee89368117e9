#include "VillageList.h"

namespace arvenna {

int AppendVillage(VillageList& villages, Village village)
{
    villages.push_back(village);
    return static_cast<int>(villages.size()) - 1;
}

void RemoveVillageEntry(VillageList& villages, MapGrid& grid, int position)
{
    if (position < 0 || position >= static_cast<int>(villages.size()))
        return;
    villages.erase(villages.begin() + position);
    // Entries read from a village file may lie outside the map, or name a cell
    // that a later entry took over: only a cell that named the moved entry follows it.
    for (int i = position; i < static_cast<int>(villages.size()); ++i) {
        const Village& v = villages[i];
        if (!grid.contains(v.x, v.y))
            continue;
        Tile& cell = grid.at(v.x, v.y);
        if (cell.tribe != 0 && cell.villageIndex == i + 1)
            cell.villageIndex = i;
    }
}

}  // namespace arvenna

#include "Look.h"

#include "VillageList.h"

namespace arvenna {

LookClass ClassOf(Look look)
{
    if (look.entry >= FirstLandEntry && look.entry <= SeaLaneEntry)
        return LookClass::Ground;
    if (look.entry >= ForestEntry && look.entry <= MountainsEntry)
        return LookClass::Overlay;
    if (look.entry == VillageEntry)
        return LookClass::Village;
    return LookClass::Nothing;
}

bool HasLook(const Tile& cell, Look look)
{
    switch (look.entry) {
    case ForestEntry:
        return cell.kind == ForestedLand;
    case MinorRiverEntry:
    case MajorRiverEntry:
        return cell.river && cell.major == (look.entry == MajorRiverEntry);
    case HillsEntry:
    case MountainsEntry:
        return cell.hills && cell.major == (look.entry == MountainsEntry);
    case VillageEntry:
        return look.tribe != 0 && cell.tribe == look.tribe;
    default:
        break;
    }
    if (look.entry >= FirstLandEntry && look.entry <= LastLandEntry)
        return IsLand(cell) && cell.terrain == look.entry;
    if (look.entry >= ArcticEntry && look.entry <= SeaLaneEntry)
        return cell.kind == SpecialTerrain && ShownSpecialTerrain(cell.terrain) == look.entry - ArcticEntry;
    return false;
}

bool CanReplace(Look from, Look to)
{
    const LookClass found = ClassOf(from);
    const LookClass put = ClassOf(to);
    if (found == LookClass::Nothing || from == to)
        return false;
    if (found == LookClass::Village && from.tribe == 0)
        return false;
    if (put == LookClass::Village && to.tribe == 0)
        return false;
    return put == found || (put == LookClass::Nothing && found != LookClass::Ground);
}

std::vector<Look> FindableLooks()
{
    std::vector<Look> looks;
    for (int entry = FirstLandEntry; entry <= MountainsEntry; ++entry)
        looks.push_back({entry, 0});
    for (int tribe = 1; tribe <= TribeCount; ++tribe)
        looks.push_back({VillageEntry, tribe});
    return looks;
}

Tile GroundTile(int entry)
{
    if (entry >= ArcticEntry && entry <= SeaLaneEntry)
        return {.terrain = static_cast<std::uint8_t>(entry - ArcticEntry), .kind = SpecialTerrain};
    return {.terrain = static_cast<std::uint8_t>(entry), .kind = OpenLand};
}

}  // namespace arvenna

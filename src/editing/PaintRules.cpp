#include "PaintRules.h"

#include "core/PaletteEntry.h"

namespace arvenna {

Tile PaintCell(Tile cell, int entry)
{
    if (entry >= FirstLandEntry && entry <= LastLandEntry) {
        // A forest stays a forest of the new land; water and ice become open land.
        cell.terrain = static_cast<std::uint8_t>(entry);
        cell.kind &= ForestedLand;
    } else if (entry >= ArcticEntry && entry <= SeaLaneEntry) {
        cell.terrain = static_cast<std::uint8_t>(entry - ArcticEntry);
        cell.kind = SpecialTerrain;
    } else if (entry == ForestEntry) {
        if (cell.kind == OpenLand)
            cell.kind = ForestedLand;
    } else if (entry == MinorRiverEntry || entry == MajorRiverEntry) {
        // One major flag serves river and relief: a major river turns hills
        // into mountains, and a minor one mountains into hills.
        cell.river = true;
        cell.major = entry == MajorRiverEntry;
    } else if (entry == HillsEntry || entry == MountainsEntry) {
        cell.hills = true;
        cell.major = entry == MountainsEntry;
    }
    // Arctic keeps its relief; open water has none.
    if (IsOpenWater(cell))
        cell.hills = false;
    return cell;
}

Tile EraseCell(Tile cell, int entry)
{
    switch (entry) {
    case ForestEntry:
        if (cell.kind == ForestedLand)
            cell.kind = OpenLand;
        break;
    case MinorRiverEntry:
    case MajorRiverEntry:
        cell.river = false;
        break;
    case HillsEntry:
        // Hills go only with the hills entry, mountains only with the mountains one.
        if (!cell.major)
            cell.hills = false;
        break;
    case MountainsEntry:
        if (cell.major)
            cell.hills = false;
        break;
    default:
        break;
    }
    return cell;
}

}  // namespace arvenna

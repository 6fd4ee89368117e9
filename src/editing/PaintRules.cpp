#include "PaintRules.h"

namespace arvenna {

Tile PaintCell(Tile cell, PaletteEntry entry)
{
    if (IsLandEntry(entry)) {
        // A forest stays a forest of the new land; water and ice become open land.
        cell.terrain = static_cast<std::uint8_t>(EntryIndex(entry));
        cell.kind &= ForestedLand;
    } else if (IsSpecialTerrainEntry(entry)) {
        cell.terrain = static_cast<std::uint8_t>(SpecialTerrainOf(entry));
        cell.kind = SpecialTerrain;
    } else if (entry == PaletteEntry::Forest) {
        if (cell.kind == OpenLand)
            cell.kind = ForestedLand;
    } else if (IsRiverEntry(entry)) {
        // One major flag serves river and relief: a major river turns hills
        // into mountains, and a minor one mountains into hills.
        cell.river = true;
        cell.major = entry == PaletteEntry::MajorRiver;
    } else if (IsReliefEntry(entry)) {
        cell.hills = true;
        cell.major = entry == PaletteEntry::Mountains;
    }
    // Arctic keeps its relief; open water has none.
    if (IsOpenWater(cell))
        cell.hills = false;
    return cell;
}

Tile EraseCell(Tile cell, PaletteEntry entry)
{
    switch (entry) {
    case PaletteEntry::Forest:
        if (cell.kind == ForestedLand)
            cell.kind = OpenLand;
        break;
    case PaletteEntry::MinorRiver:
    case PaletteEntry::MajorRiver:
        cell.river = false;
        break;
    case PaletteEntry::Hills:
        // Hills go only with the hills entry, mountains only with the mountains one.
        if (!cell.major)
            cell.hills = false;
        break;
    case PaletteEntry::Mountains:
        if (cell.major)
            cell.hills = false;
        break;
    default:
        break;
    }
    return cell;
}

}  // namespace arvenna

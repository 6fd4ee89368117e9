/*
 * Serves Map > Replace: sorts a look into a class, tests whether a cell shows it, decides which
 * replacements are allowed, lists what can be found and builds a fresh ground cell.
 */
#include "Look.h"

#include "VillageList.h"

namespace arvenna {

// Anything that is neither ground, overlay nor village, NoLook included, counts as Nothing.
LookClass ClassOf(Look look)
{
    if (IsGroundEntry(look.entry))
        return LookClass::Ground;
    if (IsOverlayEntry(look.entry))
        return LookClass::Overlay;
    if (look.entry == PaletteEntry::Village)
        return LookClass::Village;
    return LookClass::Nothing;
}

bool HasLook(const Tile& cell, Look look)
{
    // Rivers share the major flag with hills and mountains; the flag tells minor from major within
    // each pair.
    switch (look.entry) {
    case PaletteEntry::Forest:
        return cell.kind == ForestedLand;
    case PaletteEntry::MinorRiver:
    case PaletteEntry::MajorRiver:
        return cell.river && cell.major == (look.entry == PaletteEntry::MajorRiver);
    case PaletteEntry::Hills:
    case PaletteEntry::Mountains:
        return cell.hills && cell.major == (look.entry == PaletteEntry::Mountains);
    case PaletteEntry::Village:
        // Tribe 0 matches no cell, so a village look without a tribe never finds an empty cell.
        return look.tribe != 0 && cell.tribe == look.tribe;
    default:
        break;
    }
    if (IsLandEntry(look.entry))
        return IsLand(cell) && cell.terrain == EntryIndex(look.entry);
    // Compared through the shown terrain, so a special terrain without a picture matches as what
    // it shows.
    if (IsSpecialTerrainEntry(look.entry))
        return cell.kind == SpecialTerrain && ShownSpecialTerrain(cell.terrain) == SpecialTerrainOf(look.entry);
    return false;
}

bool CanReplace(Look from, Look to)
{
    const LookClass found = ClassOf(from);
    const LookClass put = ClassOf(to);
    // Nothing cannot be found, and a look cannot replace itself.
    if (found == LookClass::Nothing || from == to)
        return false;
    if (found == LookClass::Village && from.tribe == 0)
        return false;
    if (put == LookClass::Village && to.tribe == 0)
        return false;
    // Forest may become nothing (an overlay), a ground may not; hills cannot become a ground,
    // since the classes differ.
    return put == found || (put == LookClass::Nothing && found != LookClass::Ground);
}

std::vector<Look> FindableLooks()
{
    std::vector<Look> looks;
    // Every entry whose index runs from Tundra to Mountains, each with tribe 0.
    for (int entry = EntryIndex(PaletteEntry::Tundra); entry <= EntryIndex(PaletteEntry::Mountains); ++entry)
        looks.push_back({EntryAt(entry), 0});
    for (int tribe = 1; tribe <= TribeCount; ++tribe)
        looks.push_back({PaletteEntry::Village, tribe});
    return looks;
}

Tile GroundTile(PaletteEntry entry)
{
    // All other fields of the new cell keep their defaults, so it carries no overlay and no
    // village.
    if (IsSpecialTerrainEntry(entry))
        return {.terrain = static_cast<std::uint8_t>(SpecialTerrainOf(entry)), .kind = SpecialTerrain};
    return {.terrain = static_cast<std::uint8_t>(EntryIndex(entry)), .kind = OpenLand};
}

}  // namespace arvenna

#pragma once

namespace arvenna {

// The choices of the palette, by the numbers with which painting and the
// name tables refer to them: the eight land terrains in table order, then the
// special terrains (in the order of their terrain numbers) and the overlays.
enum class PaletteEntry : int {
    Tundra = 0,
    Desert = 1,
    Plains = 2,
    Prairie = 3,
    Grassland = 4,
    Savannah = 5,
    Marsh = 6,
    Swamp = 7,
    Arctic = 8,
    Ocean = 9,
    SeaLane = 10,
    Forest = 11,
    MinorRiver = 12,
    MajorRiver = 13,
    Hills = 14,
    Mountains = 15,
    Village = 16,  // village mode; it has no palette cell
};

constexpr int PaletteEntryCount = 17;  // names, including village mode
constexpr int PaletteCellCount = 16;   // pictures in the palette
constexpr int PaletteColumns = 2;

constexpr int EntryIndex(PaletteEntry entry)
{
    return static_cast<int>(entry);
}
// `index` is 0..PaletteEntryCount-1.
constexpr PaletteEntry EntryAt(int index)
{
    return static_cast<PaletteEntry>(index);
}

constexpr bool IsLandEntry(PaletteEntry entry)
{
    return entry >= PaletteEntry::Tundra && entry <= PaletteEntry::Swamp;
}
constexpr bool IsSpecialTerrainEntry(PaletteEntry entry)
{
    return entry >= PaletteEntry::Arctic && entry <= PaletteEntry::SeaLane;
}
// A ground: a land or special terrain, what a cell has under its overlays.
constexpr bool IsGroundEntry(PaletteEntry entry)
{
    return IsLandEntry(entry) || IsSpecialTerrainEntry(entry);
}
// Forest, a river, hills or mountains: drawn over a ground.
constexpr bool IsOverlayEntry(PaletteEntry entry)
{
    return entry >= PaletteEntry::Forest && entry <= PaletteEntry::Mountains;
}
constexpr bool IsRiverEntry(PaletteEntry entry)
{
    return entry == PaletteEntry::MinorRiver || entry == PaletteEntry::MajorRiver;
}
constexpr bool IsReliefEntry(PaletteEntry entry)
{
    return entry == PaletteEntry::Hills || entry == PaletteEntry::Mountains;
}

// The special terrains 0..2 (arctic, ocean, sea lane) and their entries.
constexpr PaletteEntry SpecialTerrainEntry(int terrain)
{
    return EntryAt(EntryIndex(PaletteEntry::Arctic) + terrain);
}
constexpr int SpecialTerrainOf(PaletteEntry entry)
{
    return EntryIndex(entry) - EntryIndex(PaletteEntry::Arctic);
}

constexpr PaletteEntry RiverEntry(bool major)
{
    return major ? PaletteEntry::MajorRiver : PaletteEntry::MinorRiver;
}
constexpr PaletteEntry ReliefEntry(bool major)
{
    return major ? PaletteEntry::Mountains : PaletteEntry::Hills;
}

constexpr int PaletteRow(PaletteEntry entry)
{
    return EntryIndex(entry) / PaletteColumns;
}
constexpr int PaletteColumn(PaletteEntry entry)
{
    return EntryIndex(entry) % PaletteColumns;
}

}  // namespace arvenna

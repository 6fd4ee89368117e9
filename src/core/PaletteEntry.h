#pragma once

namespace arvenna {

// The numbers by which the palette, painting and the name tables refer to a
// choice: 0..7 the land terrains, then the special terrains and overlays.
enum PaletteEntry : int {
    FirstLandEntry = 0,
    LastLandEntry = 7,
    ArcticEntry = 8,
    OceanEntry = 9,
    SeaLaneEntry = 10,
    ForestEntry = 11,
    MinorRiverEntry = 12,
    MajorRiverEntry = 13,
    HillsEntry = 14,
    MountainsEntry = 15,
    VillageEntry = 16,  // village mode; it has no palette cell
};

constexpr int PaletteEntryCount = 17;  // names, including village mode
constexpr int PaletteCellCount = 16;   // pictures in the palette
constexpr int PaletteColumns = 2;

constexpr int PaletteRow(int entry)
{
    return entry / PaletteColumns;
}
constexpr int PaletteColumn(int entry)
{
    return entry % PaletteColumns;
}

}  // namespace arvenna

#pragma once

#include <cstdint>

namespace arvenna {

// Values of Tile::kind.
enum TileKind : std::uint8_t {
    OpenLand = 0,
    ForestedLand = 1,
    SpecialTerrain = 2,  // arctic, ocean or sea lane, chosen by `terrain` 0, 1, 2
};

// Values of Tile::terrain while kind is SpecialTerrain.
enum SpecialTerrainIndex : std::uint8_t {
    Arctic = 0,
    Ocean = 1,
    SeaLane = 2,
};

constexpr int LandTerrainCount = 8;
constexpr int SpecialTerrainCount = 3;

// One cell of the map, four bytes, so that the largest maps fit in memory.
// The position of a village's entry in the village list is kept by the map
// document beside the grid, where only village cells pay for it.
struct Tile {
    std::uint8_t terrain = 0;  // land terrain 0..7, or arctic/ocean/sea lane while kind is 2
    std::uint8_t kind = OpenLand;
    bool hills : 1 = false;      // relief: hills, or mountains while major is 1
    bool river : 1 = false;      // a minor river, or a major one while major is 1
    std::uint8_t major : 1 = 0;  // one flag for relief and river alike
    std::uint8_t tribe = 0;      // 0 no village, 1..8 a village of that tribe

    friend bool operator==(const Tile&, const Tile&) = default;
};
static_assert(sizeof(Tile) == 4);

// A cell of a new map.
constexpr Tile OceanTile{.terrain = Ocean, .kind = SpecialTerrain};

// Ocean and sea lane carry no relief or river pictures of their own; arctic does.
inline bool IsOpenWater(const Tile& t)
{
    return t.kind == SpecialTerrain && t.terrain != Arctic;
}

// Open or forested land: everything but arctic, ocean and sea lane.
inline bool IsLand(const Tile& t)
{
    return t.kind != SpecialTerrain;
}

// Special terrains beyond sea lane come only from files written by other
// programs: they have no picture, and the editor shows them as ocean.
inline bool IsUndrawable(const Tile& t)
{
    return t.kind == SpecialTerrain && t.terrain >= SpecialTerrainCount;
}
constexpr std::uint8_t ShownSpecialTerrain(std::uint8_t terrain)
{
    return terrain < SpecialTerrainCount ? terrain : std::uint8_t{Ocean};
}

}  // namespace arvenna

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

// One cell of the map.
struct Tile {
    std::uint8_t terrain = 0;  // land terrain 0..7, or arctic/ocean/sea lane while kind is 2
    std::uint8_t kind = OpenLand;
    bool hills = false;        // relief: hills, or mountains while major is 1
    bool river = false;        // a minor river, or a major one while major is 1
    std::uint8_t major = 0;    // one flag for relief and river alike
    std::uint8_t tribe = 0;    // 0 no village, 1..8 a village of that tribe
    // Position of the cell's entry in the village list, meaningful only while
    // tribe is not 0. Wide, because a village file may list any number of villages.
    std::int32_t villageIndex = 0;

    friend bool operator==(const Tile&, const Tile&) = default;
};

// A cell of a new map.
constexpr Tile OceanTile{.terrain = Ocean, .kind = SpecialTerrain};

// Ocean and sea lane carry no relief or river pictures of their own; arctic does.
inline bool IsOpenWater(const Tile& t) { return t.kind == SpecialTerrain && t.terrain != Arctic; }

}  // namespace arvenna

#pragma once

#include "core/MapDocument.h"
#include "core/Tile.h"

#include <QPoint>

#include <optional>
#include <vector>

namespace arvenna::testing {

constexpr Tile Plains{.terrain = 2};
constexpr Tile Grassland{.terrain = 4};
constexpr Tile Desert{.terrain = 1};
constexpr Tile Tundra{.terrain = 0};
constexpr Tile ForestPlains{.terrain = 2, .kind = ForestedLand};
constexpr Tile ForestGrassland{.terrain = 4, .kind = ForestedLand};
constexpr Tile ArcticTile{.terrain = Arctic, .kind = SpecialTerrain};
constexpr Tile PlainsHills{.terrain = 2, .hills = true};
constexpr Tile PlainsMountains{.terrain = 2, .hills = true, .major = 1};
constexpr Tile PlainsRiver{.terrain = 2, .river = true};
constexpr Tile PlainsMajorRiver{.terrain = 2, .river = true, .major = 1};

// One change of a version: a cell's look, or its village (tribe 0 removes it).
struct Edit {
    QPoint cell;
    std::optional<Tile> look;
    int tribe = -1;  // -1 leaves the village alone
};
inline Edit Paint(int x, int y, Tile look)
{
    return {QPoint(x, y), look, -1};
}
inline Edit Place(int x, int y, int tribe)
{
    return {QPoint(x, y), std::nullopt, tribe};
}

// A 16 x 16 map of plains with villages of tribe 1 at (2, 2), tribe 2 at
// (5, 5) and tribe 3 at (9, 9), in that order.
MapDocument SmallBase();

// `base` with the edits made through the document, as the editor makes them.
MapDocument Edited(const MapDocument& base, const std::vector<Edit>& edits);

// A document holding the same map.
MapDocument Copy(const MapDocument& document);

}  // namespace arvenna::testing

/*
 * Builds a SketchedMap from character rows: CellOf turns each character into one tile look, and
 * Sketch fills the grid row by row, adding a village entry for each digit cell.
 */
#include "SketchedMap.h"

namespace arvenna::testing {

namespace {

Tile CellOf(char c)
{
    // '#' and any unlisted character give plain plains; the cases below alter this base.
    Tile t{.terrain = 2};
    switch (c) {
    case '.':
        return OceanTile;
    case '~':
        return {.terrain = SeaLane, .kind = SpecialTerrain};
    case 'a':
        return {.terrain = Arctic, .kind = SpecialTerrain};
    case 'u':
        return {.terrain = 5, .kind = SpecialTerrain};
    case 'H':
        return {.terrain = Ocean, .kind = SpecialTerrain, .hills = true};
    case 'g':
        t.terrain = 4;
        break;
    case 'f':
        t.kind = ForestedLand;
        break;
    case 'h':
        t.hills = true;
        break;
    case 'm':
        t.hills = true;
        t.major = 1;
        break;
    case 'r':
        t.river = true;
        break;
    case 'R':
        t.river = true;
        t.major = 1;
        break;
    default:
        if (c >= '1' && c <= '8')
            t.tribe = static_cast<std::uint8_t>(c - '0');
        break;
    }
    return t;
}

}  // namespace

SketchedMap Sketch(const Rows& rows)
{
    // The width comes from the first row, so rows must be non-empty and each at least as long as
    // the first.
    SketchedMap map{MapGrid(static_cast<int>(rows.front().size()), static_cast<int>(rows.size())), {}};
    for (int y = 0; y < map.grid.height(); ++y) {
        for (int x = 0; x < map.grid.width(); ++x) {
            map.grid.at(x, y) = CellOf(rows[y][x]);
            // Scanning y, then x, keeps the village list in map order.
            if (map.grid.at(x, y).tribe != 0)
                map.villages.push_back(
                    {map.grid.at(x, y).tribe, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)});
        }
    }
    return map;
}

}  // namespace arvenna::testing

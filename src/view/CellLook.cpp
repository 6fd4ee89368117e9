#include "CellLook.h"

#include "core/DirectionSuffix.h"
#include "core/PictureSets.h"
#include "core/VillageList.h"

namespace arvenna {

namespace {

template <typename Joins>
int NeighbourMask(const MapGrid& grid, int x, int y, Joins joins)
{
    int mask = 0;
    if (y > 0 && joins(grid.at(x, y - 1)))
        mask |= NorthBit;
    if (y < grid.height() - 1 && joins(grid.at(x, y + 1)))
        mask |= SouthBit;
    if (x > 0 && joins(grid.at(x - 1, y)))
        mask |= WestBit;
    if (x < grid.width() - 1 && joins(grid.at(x + 1, y)))
        mask |= EastBit;
    return mask;
}

}  // namespace

std::uint32_t CellLook::key() const
{
    return std::uint32_t{ground} | std::uint32_t{forest} << 4 | std::uint32_t(relief + 1) << 5
           | std::uint32_t(river + 1) << 11 | std::uint32_t{tribe} << 17;
}

int ReliefNeighbourMask(const MapGrid& grid, int x, int y)
{
    const std::uint8_t major = grid.at(x, y).major;
    return NeighbourMask(grid, x, y, [major](const Tile& t) { return t.hills && t.major == major; });
}

int RiverNeighbourMask(const MapGrid& grid, int x, int y)
{
    return NeighbourMask(grid, x, y, [](const Tile& t) { return t.river; });
}

CellLook LookOfCell(const MapGrid& grid, int x, int y)
{
    const Tile& t = grid.at(x, y);
    CellLook look;
    if (t.kind == SpecialTerrain) {
        // Special terrains beyond sea lane come only from files written by
        // other programs; they have no picture and show as ocean.
        look.ground = CellLook::SpecialGround + (t.terrain < SpecialTerrainCount ? t.terrain : std::uint8_t{Ocean});
    } else if (t.terrain < LandTerrainCount) {
        look.ground = t.terrain;
        look.forest = t.kind == ForestedLand;
    }
    // Open water carries no relief or river of its own, yet counts for its neighbours.
    if (!IsOpenWater(t)) {
        const int major = t.major ? 1 : 0;
        if (t.hills)
            look.relief = static_cast<std::int8_t>(OverlayIndex(major, ReliefNeighbourMask(grid, x, y)));
        if (t.river)
            look.river = static_cast<std::int8_t>(OverlayIndex(major, RiverNeighbourMask(grid, x, y)));
    }
    if (t.tribe >= 1 && t.tribe <= TribeCount)
        look.tribe = t.tribe;
    return look;
}

}  // namespace arvenna

/*
 * Tests how a cell's look is derived from its tile and its neighbours. This covers the relief and
 * river neighbour masks, the ground, forest, tribe and mouth fields of CellLook, and the packing
 * of a look into a key and back. Masks hold one bit per direction in NWSE order, North as bit 0
 * through East as bit 3, and count only neighbours inside the map. Water cells carry no overlays
 * of their own but still count as river neighbours, and a river's end beside ocean or sea lane
 * becomes a mouth. LookSweep, which yields keys a row at a time, is checked against LookOfCell on
 * random grids.
 */
#include "view/CellLook.h"

#include "core/DirectionSuffix.h"
#include "core/PictureSets.h"
#include "core/VillageList.h"

#include <QSize>

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <tuple>
#include <vector>

namespace arvenna {
namespace {

// A tile of the given terrain with every other field at its default.
Tile Land(int terrain = 2)
{
    return Tile{.terrain = static_cast<std::uint8_t>(terrain)};
}
Tile Hills(std::uint8_t major = 0)
{
    return Tile{.terrain = 2, .hills = true, .major = major};
}
Tile River(std::uint8_t major = 0)
{
    return Tile{.terrain = 2, .river = true, .major = major};
}
// Ocean or sea lane with a river flag: the look ignores the flag for the cell itself, but land
// rivers beside it still join it.
Tile WaterRiver(std::uint8_t terrain)
{
    return Tile{.terrain = terrain, .kind = SpecialTerrain, .river = true};
}

// A map written as rows of cells, row 0 first.
MapGrid Map(std::initializer_list<std::initializer_list<Tile>> rows)
{
    // The width is taken from the first row, so every row must be that long.
    MapGrid grid(static_cast<int>(rows.begin()->size()), static_cast<int>(rows.size()));
    int y = 0;
    for (const auto& row : rows) {
        int x = 0;
        for (const Tile& tile : row)
            grid.at(x++, y) = tile;
        ++y;
    }
    return grid;
}

TEST(NeighbourMask, BorderCellsCountOnlyNeighboursInsideTheMap)
{
    // Rivers along the top row and down the left column; the far ends of the
    // rows and columns must not wrap around to them.
    const MapGrid grid = Map({
        {River(), River(), Land(), River()},
        {River(), Land(), Land(), Land()},
        {Land(), Land(), Land(), Land()},
        {River(), Land(), Land(), River()},
    });
    // The cells west and north of (0,0) lie off the map and must not wrap to column 3 or row 3.
    EXPECT_EQ(RiverNeighbourMask(grid, 0, 0), SouthBit | EastBit);  // 12
    EXPECT_EQ(RiverNeighbourMask(grid, 1, 0), WestBit);
    // (3,0) has land to the west and south. Wrapping would wrongly reach the river at (3,3) to the
    // north or (0,0) to the east.
    EXPECT_EQ(RiverNeighbourMask(grid, 3, 0), 0);
    EXPECT_EQ(RiverNeighbourMask(grid, 0, 3), 0);
    // Wrapping from (3,3) would wrongly reach the river at (0,3) to the east and (3,0) to the
    // south.
    EXPECT_EQ(RiverNeighbourMask(grid, 3, 3), 0);
}

TEST(NeighbourMask, ReliefJoinsTheSameMajorOnlyWhileRiversJoinAny)
{
    const MapGrid grid = Map({
        {Land(), Hills(0), Land()},
        {Hills(1), Hills(0), Hills(1)},
        {Land(), Hills(0), Land()},
        {River(0), River(1), River(0)},
    });
    // (1,1) is a major-0 hill. The major-0 hills north and south join it; the major-1 hills west
    // and east do not.
    EXPECT_EQ(ReliefNeighbourMask(grid, 1, 1), NorthBit | SouthBit);
    EXPECT_EQ(ReliefNeighbourMask(grid, 0, 1), 0);
    EXPECT_EQ(ReliefNeighbourMask(grid, 2, 1), 0);
    // (1,3) is a major-1 river, yet it joins the major-0 rivers on both sides.
    EXPECT_EQ(RiverNeighbourMask(grid, 1, 3), WestBit | EastBit);
    EXPECT_EQ(RiverNeighbourMask(grid, 0, 3), EastBit);
}

TEST(CellLook, WaterCarriesNoOverlaysButCountsForItsNeighbours)
{
    // Arctic is special terrain but not water, so it keeps its relief and river overlays.
    const Tile arcticHillsRiver{.terrain = Arctic, .kind = SpecialTerrain, .hills = true, .river = true};
    const MapGrid grid = Map({
        {WaterRiver(Ocean), River(), WaterRiver(SeaLane)},
        {Land(), arcticHillsRiver, Land()},
    });

    const CellLook ocean = LookOfCell(grid, 0, 0);
    // Special kinds draw their ground at SpecialGround plus the terrain number.
    EXPECT_EQ(ocean.ground, CellLook::SpecialGround + Ocean);
    EXPECT_EQ(ocean.river, CellLook::NoOverlay);
    EXPECT_EQ(LookOfCell(grid, 2, 0).river, CellLook::NoOverlay);

    // The land river points west and east towards the water, south to the arctic river.
    EXPECT_EQ(LookOfCell(grid, 1, 0).river, OverlayIndex(0, WestBit | EastBit | SouthBit));

    const CellLook arctic = LookOfCell(grid, 1, 1);
    EXPECT_EQ(arctic.ground, CellLook::SpecialGround + Arctic);
    // It has no hill neighbours, so its relief mask is 0.
    EXPECT_EQ(arctic.relief, OverlayIndex(0, 0));
    // Its river joins only the land river at (1,0) to the north.
    EXPECT_EQ(arctic.river, OverlayIndex(0, NorthBit));
}

Tile Water(std::uint8_t terrain = Ocean)
{
    return Tile{.terrain = terrain, .kind = SpecialTerrain};
}

// Only a river's end beside ocean or sea lane changes its look: its river
// runs on into the water and the mouth is drawn over it, facing the water.
TEST(CellLook, ARiversEndBesideTheSeaIsAMouth)
{
    const Tile arctic{.terrain = Arctic, .kind = SpecialTerrain};
    struct Case {
        const char* name;
        MapGrid grid;  // the middle cell (1, 1) is looked at
        int river;     // its river mask
        int mouth;     // direction of the sea 0..3 (NWSE), or -1
    };
    // In these cases the mouth faces, in turn: straight on from a single land arm when that cell
    // is water; water carrying a river flag rather than the first water in NWSE order; or the
    // first water when there is no arm. The water's bit joins the river mask. Two land arms make
    // no end, and their mask gains no water bit.
    const Case cases[] = {
        {"straight on into the sea",
         Map({{Land(), River(), Land()}, {Water(), River(), Water()}, {Water(), Water(), Water()}}),
         NorthBit | SouthBit, 2},
        {"straight on before the order of NWSE",
         Map({{Land(), Water(), Land()}, {River(), River(), Water()}, {Land(), Land(), Land()}}), WestBit | EastBit, 3},
        {"round the corner", Map({{Land(), Land(), Land()}, {River(), River(), Land()}, {Land(), Water(), Land()}}),
         WestBit | SouthBit, 2},
        {"the first water in NWSE order",
         Map({{Land(), Land(), Land()}, {Water(), River(), Land()}, {Land(), Water(), Land()}}), WestBit, 1},
        {"a lone river cell on the coast",
         Map({{Land(), Land(), Land()}, {Land(), River(), Land()}, {Land(), Water(SeaLane), Land()}}), SouthBit, 2},
        {"towards the water that carries a river flag",
         Map({{Land(), River(), Land()}, {Water(), River(), WaterRiver(Ocean)}, {Land(), Land(), Land()}}),
         NorthBit | EastBit, 3},
        {"two rivers on land: no end",
         Map({{Land(), River(), Land()}, {River(), River(), Water()}, {Land(), Land(), Land()}}), NorthBit | WestBit,
         -1},
        {"arctic is no sea", Map({{Land(), River(), Land()}, {Land(), River(), Land()}, {Land(), arctic, Land()}}),
         NorthBit, -1},
        {"inland", Map({{Land(), River(), Land()}, {Land(), River(), Land()}, {Land(), Land(), Land()}}), NorthBit, -1},
    };
    for (const Case& c : cases) {
        // Each case runs with major 0 and with major 1. The masks and directions stay the same;
        // only the variant of the index changes.
        for (std::uint8_t major : {0, 1}) {
            MapGrid grid = c.grid;
            grid.at(1, 1).major = major;
            const CellLook look = LookOfCell(grid, 1, 1);
            EXPECT_EQ(look.river, OverlayIndex(major, c.river)) << c.name;
            // Cases with no mouth expect NoOverlay.
            EXPECT_EQ(look.mouth, c.mouth < 0 ? CellLook::NoOverlay : MouthIndex(major, c.mouth)) << c.name;
        }
    }
}

TEST(CellLook, FieldsDecideTheLook)
{
    struct Case {
        const char* name;
        Tile tile;
        CellLook look;
    };
    // The village on ocean keeps its tribe although water drops overlays. Special terrain 5 falls
    // back to ocean ground and drops its hills. Tribe 9 lies past the tribe table and is dropped.
    const Case cases[] = {
        {"open land", Tile{.terrain = 6}, CellLook{.ground = 6}},
        {"forest", Tile{.terrain = 3, .kind = ForestedLand}, CellLook{.ground = 3, .forest = true}},
        {"mountains and a major river", Tile{.terrain = 1, .hills = true, .river = true, .major = 1},
         CellLook{.ground = 1, .relief = OverlayIndex(1, 0), .river = OverlayIndex(1, 0)}},
        {"a village on ocean", Tile{.terrain = Ocean, .kind = SpecialTerrain, .tribe = 8},
         CellLook{.ground = CellLook::SpecialGround + Ocean, .tribe = 8}},
        // Special terrains beyond sea lane come only from foreign files.
        {"special terrain 5", Tile{.terrain = 5, .kind = SpecialTerrain, .hills = true},
         CellLook{.ground = CellLook::SpecialGround + Ocean}},
        {"tribe beyond the table", Tile{.terrain = 2, .tribe = 9}, CellLook{.ground = 2}},
    };
    for (const Case& c : cases) {
        // A one-cell map, so every mask is 0 and only the tile's own fields matter.
        const MapGrid grid(1, 1, c.tile);
        EXPECT_EQ(LookOfCell(grid, 0, 0), c.look) << c.name;
    }
}

TEST(CellLook, KeysTellEveryLookApart)
{
    // keys gathers the distinct keys and looks counts the looks built, so equal sizes mean no two
    // looks share a key.
    std::set<std::uint32_t> keys;
    int looks = 0;
    for (int ground = 0; ground < CellLook::SpecialGround + SpecialTerrainCount; ++ground) {
        for (int forest = 0; forest < 2; ++forest) {
            // Relief and river run from NoOverlay through the last variant, and tribe from 0
            // through TribeCount.
            for (int relief = CellLook::NoOverlay; relief < OverlayVariants; ++relief) {
                for (int river = CellLook::NoOverlay; river < OverlayVariants; ++river) {
                    for (int tribe = 0; tribe <= TribeCount; ++tribe) {
                        const CellLook look{static_cast<std::uint8_t>(ground), forest == 1,
                                            static_cast<std::int8_t>(relief), static_cast<std::int8_t>(river),
                                            static_cast<std::uint8_t>(tribe)};
                        const std::uint32_t key = look.key();
                        // The key must fit in LookKeyBits bits and decode back to the same look.
                        ASSERT_LT(key, 1u << LookKeyBits);
                        keys.insert(key);
                        ASSERT_EQ(CellLook::fromKey(key), look);
                        ++looks;
                    }
                }
            }
        }
    }
    // Mouths: every direction of the sea with any other arms of the river.
    for (int major = 0; major < 2; ++major) {
        for (int sea = 0; sea < 4; ++sea) {
            for (int mask = 0; mask < NeighbourMaskCount; ++mask) {
                // A mouth exists only where the river mask has the sea's bit, as in the mouth
                // cases above.
                if (!(mask & 1 << sea))
                    continue;
                // The other fields stay fixed, so these keys differ only in river and mouth.
                const CellLook look{.ground = 3,
                                    .relief = static_cast<std::int8_t>(OverlayIndex(1, 15)),
                                    .river = static_cast<std::int8_t>(OverlayIndex(major, mask)),
                                    .tribe = 8,
                                    .mouth = static_cast<std::int8_t>(MouthIndex(major, sea))};
                const std::uint32_t key = look.key();
                ASSERT_LT(key, 1u << LookKeyBits);
                keys.insert(key);
                ASSERT_EQ(CellLook::fromKey(key), look);
                ++looks;
            }
        }
    }
    // A key shared by two looks would leave the set smaller than the count.
    EXPECT_EQ(static_cast<int>(keys.size()), looks);
}

// The row sweep must agree with LookOfCell on every cell, including the
// fields only foreign files hold (kinds past 2, terrains past the tables,
// tribes past 8), on whole rows and on parts of rows that touch or miss the
// map's edges.
TEST(CellLook, RowSweepGivesTheLooksOfLookOfCell)
{
    // The fixed seed makes every run check the same grids.
    std::mt19937 numbers(11);
    for (const QSize size : {QSize(1, 1), QSize(1, 7), QSize(7, 1), QSize(9, 6)}) {
        for (int round = 0; round < 40; ++round) {
            MapGrid grid(size.width(), size.height());
            for (Tile& t : grid.cells()) {
                // Kinds up to 3, terrains up to 10 and tribes up to 10 reach past the tables. A
                // quarter of the cells draw a tribe, and that tribe may still be 0.
                t.kind = static_cast<std::uint8_t>(numbers() % 4);
                t.terrain = static_cast<std::uint8_t>(numbers() % 11);
                t.hills = numbers() % 2;
                t.river = numbers() % 2;
                t.major = static_cast<std::uint8_t>(numbers() % 2);
                t.tribe = static_cast<std::uint8_t>(numbers() % 4 == 0 ? numbers() % 11 : 0);
            }
            // The whole width row after row, and part of it row after row or
            // on rows out of order.
            const int left = static_cast<int>(numbers() % grid.width());
            const int right = left + static_cast<int>(numbers() % (grid.width() - left));
            LookSweep whole(grid, 0, grid.width() - 1);
            LookSweep part(grid, left, right);
            for (int y = 0; y < grid.height(); ++y) {
                // On odd rounds rows come in the order (5y + round) mod height. Since 5 shares no
                // factor with 1, 6 or 7, this visits every row once but out of order, so the sweep
                // must give correct keys for rows asked in any order.
                const int jumbled = round % 2 ? (y * 5 + round) % grid.height() : y;
                for (const auto& [sweep, row, from, to] :
                     {std::tuple{&whole, y, 0, grid.width() - 1}, std::tuple{&part, jumbled, left, right}}) {
                    // Entry i of the returned row belongs to cell from + i.
                    const std::vector<std::uint32_t>& keys = sweep->keysOfRow(row);
                    ASSERT_EQ(keys.size(), std::size_t(to - from + 1));
                    for (int x = from; x <= to; ++x)
                        ASSERT_EQ(keys[x - from], LookOfCell(grid, x, row).key()) << "cell " << x << ", " << row;
                }
            }
        }
    }
}

}  // namespace
}  // namespace arvenna

#include "MapProperties.h"

#include "generate/Generator.h"
#include "generate/ShapeNames.h"
#include "generate/Symmetry.h"

#include <gtest/gtest.h>

#include <array>

namespace arvenna {
namespace {

using testing::ExpectEveryRiverEndsInOneMouth;
using testing::ExpectFairOrNamed;
using testing::ExpectPassesTheCheck;

// A different choice of tribes for each seed: some of all sizes, not only
// the first few.
TribeSet TribesOfSeed(std::uint64_t seed)
{
    TribeSet tribes;
    const std::uint64_t bits = (seed * 0x9E3779B97F4A7C15ull) >> 56;
    for (int tribe = 1; tribe <= TribeCount; ++tribe) {
        if (bits >> (tribe - 1) & 1u)
            tribes.insert(tribe);
    }
    return tribes.empty() ? TribeSet::First(1) : tribes;
}

// Junctions: river cells where three or four arms meet.
int Junctions(const MapGrid& grid)
{
    int junctions = 0;
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x) {
            int arms = 0;
            for (auto [dx, dy] : {std::pair{0, -1}, {-1, 0}, {0, 1}, {1, 0}})
                arms += grid.contains(x + dx, y + dy) && grid.at(x + dx, y + dy).river;
            junctions += grid.at(x, y).river && arms >= 3;
        }
    }
    return junctions;
}

// What a map maker would otherwise mend by hand, over 200 seeds of every
// shape at the largest size of map: no river runs straight for more than 5
// cells, beside another river or away from the water; no range stands in a
// closed ring of hills; only the tribes asked for get villages, within the
// map's limit; the map passes the check without a warning (sea lanes on
// the seas, none on a lake, every village within the lanes' reach). And the
// maps have what these properties are about: rivers that join, and ranges.
TEST(GeneratedMaps, NeedNoMendingOfRiversRangesOrTribes)
{
    constexpr int Seeds = 200;
    constexpr std::array<MapSymmetry, 3> Symmetries = {MapSymmetry::None, MapSymmetry::Mirror, MapSymmetry::Rotate2};
    for (MapShape shape : AllShapes) {
        int withRivers = 0, withJunctions = 0, withMountains = 0, fair = 0;
        for (std::uint64_t seed = 1; seed <= Seeds; ++seed) {
            const TribeSet tribes = TribesOfSeed(seed);
            const int perTribe = MostVillagesPerTribe(tribes.count()) - static_cast<int>(seed % 3);
            const GeneratorSettings settings{.width = 110,
                                             .height = 109,
                                             .seed = seed,
                                             .landPercent = 25 + static_cast<int>(seed * 7 % 41),
                                             .villagesPerTribe = perTribe,
                                             .symmetry = Symmetries[seed / 5 % Symmetries.size()],
                                             .shape = shape,
                                             .tribes = tribes};
            SCOPED_TRACE(::testing::Message()
                         << ShapeName(shape).toStdString() << " seed " << seed << " land " << settings.landPercent
                         << " symmetry " << SymmetryName(settings.symmetry).toStdString() << " tribes "
                         << tribes.count() << " villages " << perTribe);
            const GeneratedMap map = GenerateMap(settings);
            ExpectPassesTheCheck(map);

            EXPECT_LE(testing::LongestStraightRiver(map.grid), 5);
            EXPECT_EQ(testing::RiverCellsBesideOthers(map.grid), 0);
            ExpectEveryRiverEndsInOneMouth(map.grid);
            EXPECT_EQ(testing::MountainGroupsRingedByHills(map.grid), 0);

            EXPECT_LE(map.villages.size(), std::size_t{MaxPlacedVillages});
            for (const Village& village : map.villages)
                ASSERT_TRUE(tribes.contains(village.tribe)) << "a village of tribe " << int(village.tribe);
            fair += ExpectFairOrNamed(map, perTribe, tribes);

            int rivers = 0, mountains = 0;
            for (const Tile& tile : map.grid.cells()) {
                rivers += tile.river;
                mountains += tile.hills && tile.major;
            }
            withRivers += rivers > 0;
            withMountains += mountains > 0;
            withJunctions += Junctions(map.grid) > 0;
        }
        // Islands hold shorter rivers, which meet less often.
        const int junctionsWanted = shape == MapShape::Archipelago ? Seeds * 4 / 10 : Seeds * 9 / 10;
        EXPECT_GE(withRivers, Seeds * 95 / 100) << ShapeName(shape).toStdString();
        EXPECT_GE(withJunctions, junctionsWanted) << ShapeName(shape).toStdString();
        EXPECT_GE(withMountains, Seeds * 95 / 100) << ShapeName(shape).toStdString();
        // The warning stays rare, for any number of tribes.
        EXPECT_GE(fair, Seeds * 9 / 10) << ShapeName(shape).toStdString();
    }
}

}  // namespace
}  // namespace arvenna

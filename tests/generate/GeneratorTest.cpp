#include "MapProperties.h"

#include "generate/Generator.h"
#include "generate/Ground.h"
#include "generate/Seas.h"
#include "generate/Symmetry.h"

#include "files/MapCheck.h"
#include "files/MapFileFormat.h"
#include "files/VillageFileFormat.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace arvenna {
namespace {

using testing::ExpectEveryRiverEndsInOneMouth;
using testing::ExpectFairOrNamed;
using testing::ExpectPassesTheCheck;
using testing::LongestLoneHillLine;
using testing::NamedTribes;

constexpr std::array<std::pair<int, int>, 4> Steps = {{{0, -1}, {-1, 0}, {0, 1}, {1, 0}}};

QByteArray MapDigest(const GeneratedMap& map)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(EncodeMapFile(map.grid));
    hash.addData(EncodeVillageFile(map.villages, NamedTribes()));
    return hash.result().toHex();
}

// Sea lanes are routes: at most two cells wide (no square of 3 x 3 lane
// cells) and a cell off every coast and pole, where the seas reach that far
// from the shore (on a small map they may not).
void ExpectLanesAreRoutes(const MapGrid& grid)
{
    const auto lane = [&](int x, int y) {
        return grid.contains(x, y) && grid.at(x, y) == Tile{SeaLane, SpecialTerrain};
    };
    const bool offshore = FindSeas(grid).openShore == 2;
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x) {
            if (!lane(x, y))
                continue;
            for (auto [dx, dy] : Steps) {
                ASSERT_FALSE(offshore && grid.contains(x + dx, y + dy) && !IsOpenWater(grid.at(x + dx, y + dy)))
                    << x << "," << y;
            }
            bool block = true;
            for (int by = 0; by < 3; ++by) {
                for (int bx = 0; bx < 3; ++bx)
                    block = block && lane(x + bx, y + by);
            }
            ASSERT_FALSE(block) << "a lane three cells wide at " << x << "," << y;
        }
    }
}

// The places a symmetry carries cell (x, y) to, with the tribe each tribe
// becomes there: pairs 1-2, 3-4, ... for a half symmetry, 1-2-3-4 and 5-6-7-8
// turning with a quarter turn clockwise.
struct Image {
    int x;
    int y;
    int step;  // how far a tribe moves on in its group
};

std::vector<Image> ImagesOf(MapSymmetry symmetry, int width, int height, int x, int y)
{
    const int fx = width - 1 - x;
    const int fy = height - 1 - y;
    switch (symmetry) {
    case MapSymmetry::None:
        return {};
    case MapSymmetry::Mirror:
        return {{fx, y, 1}};
    case MapSymmetry::Rotate2:
        return {{fx, fy, 1}};
    case MapSymmetry::Rotate4:
        return {{fy, x, 1}, {fx, fy, 2}, {y, fx, 3}};
    }
    return {};
}

int TribeAfter(MapSymmetry symmetry, int tribe, int step)
{
    const int group = symmetry == MapSymmetry::Rotate4 ? 4 : 2;
    const int first = tribe - (tribe - 1) % group;
    return first + (tribe - first + step) % group;
}

void ExpectSymmetric(const GeneratedMap& map, MapSymmetry symmetry)
{
    const MapGrid& grid = map.grid;
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x) {
            for (const Image& image : ImagesOf(symmetry, grid.width(), grid.height(), x, y)) {
                Tile expected = grid.at(x, y);
                if (expected.tribe)
                    expected.tribe = static_cast<std::uint8_t>(TribeAfter(symmetry, expected.tribe, image.step));
                ASSERT_EQ(grid.at(image.x, image.y), expected)
                    << x << "," << y << " and its image " << image.x << "," << image.y;
            }
        }
    }
    std::set<std::tuple<int, int, int>> villages;
    for (const Village& v : map.villages)
        villages.insert({v.tribe, v.x, v.y});
    for (const Village& v : map.villages) {
        for (const Image& image : ImagesOf(symmetry, grid.width(), grid.height(), v.x, v.y))
            EXPECT_TRUE(villages.contains({TribeAfter(symmetry, v.tribe, image.step), image.x, image.y}));
    }
}

TEST(MapGenerator, TheSameSettingsGiveTheSameBytesAndOtherSettingsAnotherMap)
{
    const GeneratorSettings settings{
        .width = 110, .height = 109, .seed = 42, .landPercent = 40, .villagesPerTribe = 10};
    const GeneratedMap first = GenerateMap(settings);
    EXPECT_EQ(MapDigest(first), MapDigest(GenerateMap(settings)));

    std::set<QByteArray> digests = {MapDigest(first)};
    for (std::uint64_t seed : {0ull, 1ull, 2ull, 43ull, 0xFFFFFFFFFFFFFFFFull})
        digests.insert(MapDigest(GenerateMap({110, 109, seed, 40, 10})));
    for (MapSymmetry symmetry : {MapSymmetry::Mirror, MapSymmetry::Rotate2})
        digests.insert(MapDigest(GenerateMap({110, 109, 42, 40, 10, symmetry})));
    EXPECT_EQ(digests.size(), 8u);
}

// Bytes fixed here catch a map that a compiler, library or machine would
// make differently, in each shape and for fewer tribes. A deliberate change
// of the generator updates them.
TEST(MapGenerator, ASeedGivesTheSameMapOnEveryMachine)
{
    EXPECT_EQ(MapDigest(GenerateMap({64, 48, 7, 45, 6})).toStdString(),
              "1546713570a3693e59048f0b98f7cc3a1e89f9769e352f0425e91ab31ec56697");
    EXPECT_EQ(MapDigest(GenerateMap({48, 48, 7, 45, 6, MapSymmetry::Rotate4})).toStdString(),
              "28ce3195d88e808f45e7f8c5f47854b96d7d9d3168c67ecb057e77931d10f2df");
    EXPECT_EQ(MapDigest(GenerateMap({64, 48, 7, 45, 9, MapSymmetry::Mirror, MapShape::Archipelago, TribeSet::First(3)}))
                  .toStdString(),
              "9eb948a78ee542efa214abf89f0f2b7f684901b96445e8014d3beb33728bf866");
    EXPECT_EQ(MapDigest(GenerateMap({64, 48, 7, 45, 6, MapSymmetry::None, MapShape::Pangaea})).toStdString(),
              "a9204bfc81142f3b520c8957a84632195fdc71f31ec541ba9b57ec44d1f7741a");
}

// The maps a player meets, over sizes, seeds, land, villages and symmetries:
// each passes the check, keeps its poles, gives every tribe a fair start or
// says who got less, runs every river into the sea with bends and apart
// from the others, lays lanes as routes, raises no fence of hills and no
// ring of them round a range, and repeats itself cell for cell as its
// symmetry says.
TEST(MapGenerator, EveryMapIsOnePlayersAccept)
{
    struct Shape {
        int width;
        int height;
    };
    const std::array<Shape, 7> shapes = {{{16, 16}, {16, 750}, {750, 16}, {110, 109}, {60, 40}, {100, 100}, {30, 90}}};
    const std::array<std::pair<int, int>, 4> landAndVillages = {{{20, 10}, {45, 0}, {70, 10}, {40, 8}}};
    std::map<std::pair<int, int>, int> fairMaps;  // by land and villages, on maps of 60 x 40 and more
    int roomyMaps = 0;
    for (const Shape& shape : shapes) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            // Each seed another symmetry, each where it fits.
            MapSymmetry symmetry = AllSymmetries[seed % AllSymmetries.size()];
            if (symmetry == MapSymmetry::Rotate4 && shape.width != shape.height)
                symmetry = MapSymmetry::None;
            for (auto [land, villages] : landAndVillages) {
                const GeneratedMap map = GenerateMap({shape.width, shape.height, seed, land, villages, symmetry});
                SCOPED_TRACE(::testing::Message()
                             << shape.width << "x" << shape.height << " seed " << seed << " land " << land
                             << " villages " << villages << " symmetry " << SymmetryName(symmetry).toStdString());
                ASSERT_EQ(map.grid.width(), shape.width);
                ASSERT_EQ(map.grid.height(), shape.height);
                ExpectPassesTheCheck(map);
                for (int x = 0; x < shape.width; ++x) {
                    for (int y : {0, shape.height - 1})
                        ASSERT_EQ(map.grid.at(x, y), (Tile{.terrain = Arctic, .kind = SpecialTerrain}));
                }
                const bool fair = ExpectFairOrNamed(map, villages);
                if (shape.width * shape.height >= 60 * 40 && std::min(shape.width, shape.height) > 16) {
                    fairMaps[{land, villages}] += fair;
                    ++roomyMaps;
                }
                ExpectEveryRiverEndsInOneMouth(map.grid);
                EXPECT_LE(testing::LongestStraightRiver(map.grid), 5);
                EXPECT_EQ(testing::RiverCellsBesideOthers(map.grid), 0);
                EXPECT_EQ(testing::MountainGroupsRingedByHills(map.grid), 0);
                ExpectLanesAreRoutes(map.grid);
                EXPECT_LE(LongestLoneHillLine(map.grid), 6);
                ExpectSymmetric(map, symmetry);
            }
        }
    }
    // On maps with room, the warning stays rare.
    for (const auto& [settings, fair] : fairMaps)
        EXPECT_GE(fair, roomyMaps / int(landAndVillages.size()) * 9 / 10)
            << "land " << settings.first << ", villages " << settings.second;
}

// The map of the report: one tribe got a rock of 3 cells and 2 of its 8 villages.
TEST(MapGenerator, NoTribeIsStrandedOnTheMapOfTheReport)
{
    const GeneratedMap map = GenerateMap({100, 100, 3044518443u, 40, 8});
    EXPECT_TRUE(ExpectFairOrNamed(map, 8)) << FairStartWarning(map.fairness, NamedTribes()).toStdString();
    EXPECT_EQ(map.villages.size(), 64u);
}

TEST(MapGenerator, NoMapHoldsMoreVillagesThanTheEditorPlaces)
{
    const GeneratedMap map = GenerateMap({110, 109, 5, 70, 20});
    EXPECT_EQ(map.villages.size(), std::size_t{TribeCount * MostVillagesPerTribe(TribeCount)});
    EXPECT_LE(map.villages.size(), std::size_t{MaxPlacedVillages});
    EXPECT_TRUE(GenerateMap({110, 109, 3, 45, 0}).villages.empty());
}

TEST(MapGenerator, VillagesKeepApartGoTribeByTribeAndLieInTheirTribesRegion)
{
    const GeneratedMap map = GenerateMap({110, 109, 11, 50, 10});
    std::array<double, TribeCount + 1> cx{}, cy{};
    for (const Village& v : map.villages) {
        EXPECT_EQ(map.grid.at(v.x, v.y).tribe, v.tribe);
        EXPECT_FALSE(map.grid.at(v.x, v.y).hills && map.grid.at(v.x, v.y).major) << "on mountains";
        for (const Village& other : map.villages) {
            if (&other != &v) {
                EXPECT_GT(std::max(std::abs(v.x - other.x), std::abs(v.y - other.y)), 1);
            }
        }
        cx[v.tribe] += v.x / 10.0;
        cy[v.tribe] += v.y / 10.0;
    }
    EXPECT_TRUE(std::is_sorted(map.villages.begin(), map.villages.end(),
                               [](const Village& a, const Village& b) { return a.tribe < b.tribe; }));
    // A tribe's villages lie nearer to their own middle than to most others'.
    int nearestOwn = 0;
    for (const Village& v : map.villages) {
        int best = 0;
        double bestDistance = 1e18;
        for (int t = 1; t <= TribeCount; ++t) {
            const double d = std::hypot(v.x - cx[t], v.y - cy[t]);
            if (d < bestDistance) {
                bestDistance = d;
                best = t;
            }
        }
        nearestOwn += best == v.tribe;
    }
    EXPECT_GE(nearestOwn * 10, static_cast<int>(map.villages.size()) * 9);
}

TEST(MapGenerator, TheWorldLooksLikeOne)
{
    int land = 0, between = 0, water = 0, lanes = 0, mountains = 0, hills = 0, rivers = 0, forests = 0;
    std::array<int, LandTerrainCount> ground{};
    const GeneratedMap map = GenerateMap({110, 109, 9, 40, 0});
    const MapGrid& grid = map.grid;
    for (int y = 1; y < grid.height() - 1; ++y) {
        for (int x = 0; x < grid.width(); ++x) {
            const Tile& t = grid.at(x, y);
            ++between;
            if (IsLand(t)) {
                ++land;
                ++ground[t.terrain];
                forests += t.kind == ForestedLand;
                mountains += t.hills && t.major;
                hills += t.hills && !t.major;
                rivers += t.river;
                // No forest in the desert, a major river carries no hills.
                EXPECT_FALSE(t.kind == ForestedLand && t.terrain == Desert);
                EXPECT_FALSE(t.river && t.major && t.hills);
                continue;
            }
            ++water;
            lanes += t.terrain == SeaLane;
        }
    }
    EXPECT_NEAR(land * 100.0 / between, 40.0, 2.0);
    // A few routes, not a share of the sea.
    EXPECT_GT(lanes, 10);
    EXPECT_LT(lanes * 20, water);
    EXPECT_GT(mountains, 0);
    EXPECT_GT(hills, mountains);
    EXPECT_GT(rivers, 0);
    EXPECT_GT(forests, land / 10);
    // Tundra lies nearest the poles, desert nearest the middle rows.
    const auto meanLatitude = [&](int terrain) {
        double sum = 0;
        int count = 0;
        for (int y = 0; y < grid.height(); ++y) {
            for (int x = 0; x < grid.width(); ++x) {
                if (IsLand(grid.at(x, y)) && grid.at(x, y).terrain == terrain) {
                    sum += std::abs(2 * y - (grid.height() - 1));
                    ++count;
                }
            }
        }
        return count ? sum / count : -1;
    };
    EXPECT_GT(ground[Tundra], 0);
    if (ground[Desert] > 0) {
        EXPECT_LT(meanLatitude(Desert), meanLatitude(Tundra));
    }
}

TEST(MapGenerator, AQuarterTurnPutsThePolesAtEveryEdgeAndFallsBackOnOblongMaps)
{
    const GeneratedMap square = GenerateMap({60, 60, 4, 40, 5, MapSymmetry::Rotate4});
    for (int i = 0; i < 60; ++i) {
        for (auto [x, y] : {std::pair{i, 0}, {i, 59}, {0, i}, {59, i}})
            ASSERT_EQ(square.grid.at(x, y).kind, SpecialTerrain) << x << "," << y;
    }
    // A quarter turn does not fit a map that is not square: it makes the map of no symmetry.
    EXPECT_EQ(MapDigest(GenerateMap({60, 40, 4, 40, 5, MapSymmetry::Rotate4})),
              MapDigest(GenerateMap({60, 40, 4, 40, 5})));
}

// With fewer tribes, the tribes that take part share the symmetric parts
// in number order: with four tribes on a quarter turn each quarter has its
// own; two on a quarter turn take the half turn within it; an odd number
// cannot share a mirror, and the land stays mirrored while the villages
// are spread by the land alone.
TEST(MapGenerator, EachSymmetricPartGetsATribeOfItsOwnWhereTheirNumberAllows)
{
    struct Case {
        int side;
        MapSymmetry symmetry;
        std::vector<int> tribes;
        MapSymmetry villagesFollow;
    };
    const Case cases[] = {
        {100, MapSymmetry::Rotate4, {1, 2, 3, 4}, MapSymmetry::Rotate4},
        {100, MapSymmetry::Rotate4, {2, 5}, MapSymmetry::Rotate2},
        {100, MapSymmetry::Rotate4, {1, 3, 4, 6, 7, 8}, MapSymmetry::Rotate2},
        {90, MapSymmetry::Mirror, {3, 6}, MapSymmetry::Mirror},
        {90, MapSymmetry::Mirror, {1, 2, 8}, MapSymmetry::None},
        {90, MapSymmetry::Rotate2, {4}, MapSymmetry::None},
    };
    for (const Case& c : cases) {
        TribeSet tribes;
        for (int tribe : c.tribes)
            tribes.insert(tribe);
        SCOPED_TRACE(::testing::Message()
                     << SymmetryName(c.symmetry).toStdString() << " with " << c.tribes.size() << " tribes");
        EXPECT_EQ(SymmetryForTribes(c.symmetry, tribes.count()), c.villagesFollow);
        const int perTribe = MostVillagesPerTribe(tribes.count()) / 2;
        const GeneratedMap map = GenerateMap({.width = c.side,
                                              .height = c.side,
                                              .seed = 12,
                                              .landPercent = 45,
                                              .villagesPerTribe = perTribe,
                                              .symmetry = c.symmetry,
                                              .tribes = tribes});
        EXPECT_TRUE(ExpectFairOrNamed(map, perTribe, tribes))
            << FairStartWarning(map.fairness, NamedTribes()).toStdString();
        // The land keeps the whole symmetry whatever the tribes.
        GeneratedMap land = map;
        land.villages.clear();
        for (Tile& tile : land.grid.cells())
            tile.tribe = 0;
        ExpectSymmetric(land, c.symmetry);
        std::set<std::tuple<int, int, int>> villages;
        for (const Village& v : map.villages)
            villages.insert({v.tribe, v.x, v.y});
        const int group = c.villagesFollow == MapSymmetry::Rotate4 ? 4 : 2;
        for (const Village& v : map.villages) {
            const auto place = std::find(c.tribes.begin(), c.tribes.end(), v.tribe) - c.tribes.begin();
            for (const Image& image : ImagesOf(c.villagesFollow, c.side, c.side, v.x, v.y)) {
                const auto first = place - place % group;
                const int tribe = c.tribes[first + (place - first + image.step) % group];
                EXPECT_TRUE(villages.contains({tribe, image.x, image.y})) << v.tribe << " at " << v.x << "," << v.y;
            }
        }
    }
}

}  // namespace
}  // namespace arvenna

#include "generate/Generator.h"
#include "generate/Ground.h"

#include "files/MapCheck.h"
#include "files/MapFileFormat.h"
#include "files/VillageFileFormat.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

namespace arvenna {
namespace {

bool IsWater(const Tile& t)
{
    return IsOpenWater(t);
}

// The check's complaints, one a line, for a failure message.
std::string ProblemLines(const std::vector<MapProblem>& problems)
{
    std::string lines;
    for (const MapProblem& problem : problems)
        lines += ProblemText(problem).toStdString() + '\n';
    return lines;
}

// Every river cell reaches, through river cells, a cell beside open water.
bool RiversReachTheSea(const MapGrid& grid)
{
    const int w = grid.width();
    const int h = grid.height();
    std::vector<char> reached(static_cast<std::size_t>(w) * h, 0);
    std::vector<std::pair<int, int>> queue;
    const std::array<std::pair<int, int>, 4> steps = {{{0, -1}, {-1, 0}, {0, 1}, {1, 0}}};
    const auto besideWater = [&](int x, int y) {
        for (auto [dx, dy] : steps) {
            if (grid.contains(x + dx, y + dy) && IsWater(grid.at(x + dx, y + dy)))
                return true;
        }
        return false;
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (grid.at(x, y).river && IsLand(grid.at(x, y)) && besideWater(x, y)) {
                reached[y * w + x] = 1;
                queue.push_back({x, y});
            }
        }
    }
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const auto [x, y] = queue[head];
        for (auto [dx, dy] : steps) {
            const int nx = x + dx, ny = y + dy;
            if (grid.contains(nx, ny) && grid.at(nx, ny).river && !reached[ny * w + nx]) {
                reached[ny * w + nx] = 1;
                queue.push_back({nx, ny});
            }
        }
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (grid.at(x, y).river && !reached[y * w + x])
                return false;
        }
    }
    return true;
}

QByteArray MapDigest(const GeneratedMap& map)
{
    TerrainCatalog catalog;
    for (int t = 1; t <= TribeCount; ++t)
        catalog.tribes[t].name = QStringLiteral("Tribe%1").arg(t);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(EncodeMapFile(map.grid));
    hash.addData(EncodeVillageFile(map.villages, catalog));
    return hash.result().toHex();
}

struct Shape {
    int width;
    int height;
};

TEST(MapGenerator, TheSameSettingsGiveTheSameBytesAndAnotherSeedAnotherMap)
{
    const GeneratorSettings settings{
        .width = 110, .height = 109, .seed = 42, .landPercent = 40, .villagesPerTribe = 10};
    const GeneratedMap first = GenerateMap(settings);
    EXPECT_EQ(EncodeMapFile(first.grid), EncodeMapFile(GenerateMap(settings).grid));
    EXPECT_EQ(MapDigest(first), MapDigest(GenerateMap(settings)));

    std::set<QByteArray> digests;
    for (std::uint64_t seed : {0ull, 1ull, 2ull, 43ull, 0xFFFFFFFFFFFFFFFFull})
        digests.insert(MapDigest(GenerateMap({110, 109, seed, 40, 10})));
    digests.insert(MapDigest(first));
    EXPECT_EQ(digests.size(), 6u);
}

// Bytes fixed here catch a map that a compiler, library or machine would
// make differently. A deliberate change of the generator updates them.
TEST(MapGenerator, ASeedGivesTheSameMapOnEveryMachine)
{
    EXPECT_EQ(MapDigest(GenerateMap({64, 48, 7, 45, 6})).toStdString(),
              "a492907d10bc1e444f2752694155843d32613aeeef7fad4fedc2bd5e50c60426");
}

TEST(MapGenerator, EveryMapPassesTheCheckWithArcticPolesAndRiversThatReachTheSea)
{
    const std::array<Shape, 7> shapes = {{{16, 16}, {16, 750}, {750, 16}, {110, 109}, {60, 40}, {200, 60}, {30, 90}}};
    const std::array<std::pair<int, int>, 4> landAndVillages = {{{20, 84}, {45, 0}, {70, 84}, {40, 12}}};
    for (const Shape& shape : shapes) {
        for (std::uint64_t seed = 1; seed <= 6; ++seed) {
            for (auto [land, villages] : landAndVillages) {
                const GeneratedMap map = GenerateMap({shape.width, shape.height, seed, land, villages});
                SCOPED_TRACE(testing::Message() << shape.width << "x" << shape.height << " seed " << seed << " land "
                                                << land << " villages " << villages);
                ASSERT_EQ(map.grid.width(), shape.width);
                ASSERT_EQ(map.grid.height(), shape.height);
                const MapCheckInput input{
                    .grid = map.grid, .villages = map.villages, .villageFileFound = true, .droppedLines = {}};
                const std::vector<MapProblem> problems = CheckMap(input, TerrainCatalog{});
                EXPECT_FALSE(HasErrors(problems)) << ProblemLines(problems);
                for (int x = 0; x < shape.width; ++x) {
                    for (int y : {0, shape.height - 1}) {
                        const Tile& pole = map.grid.at(x, y);
                        ASSERT_TRUE(pole.kind == SpecialTerrain && pole.terrain == Arctic) << x << "," << y;
                    }
                }
                EXPECT_TRUE(RiversReachTheSea(map.grid));
            }
        }
    }
}

TEST(MapGenerator, VillagesKeepApartAndEachTribeGetsItsShareOnARoomyMap)
{
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        const GeneratedMap map = GenerateMap({110, 109, seed, 45, 12});
        std::array<int, TribeCount + 1> count{};
        for (const Village& v : map.villages) {
            ++count[v.tribe];
            EXPECT_EQ(map.grid.at(v.x, v.y).tribe, v.tribe);
            for (const Village& other : map.villages) {
                if (&other != &v) {
                    EXPECT_GT(std::max(std::abs(v.x - other.x), std::abs(v.y - other.y)), 1)
                        << v.x << "," << v.y << " beside " << other.x << "," << other.y;
                }
            }
        }
        for (int tribe = 1; tribe <= TribeCount; ++tribe)
            EXPECT_EQ(count[tribe], 12) << "tribe " << tribe << " seed " << seed;
        // The list goes tribe by tribe.
        EXPECT_TRUE(std::is_sorted(map.villages.begin(), map.villages.end(),
                                   [](const Village& a, const Village& b) { return a.tribe < b.tribe; }));
    }
    EXPECT_TRUE(GenerateMap({110, 109, 3, 45, 0}).villages.empty());
}

TEST(MapGenerator, EachTribeLivesInARegionOfItsOwn)
{
    // A tribe's villages lie nearer to their own centre than to most others'.
    const GeneratedMap map = GenerateMap({110, 109, 11, 50, 10});
    std::array<double, TribeCount + 1> cx{}, cy{};
    std::array<int, TribeCount + 1> n{};
    for (const Village& v : map.villages) {
        cx[v.tribe] += v.x;
        cy[v.tribe] += v.y;
        ++n[v.tribe];
    }
    int nearestOwn = 0;
    for (const Village& v : map.villages) {
        int best = 0;
        double bestDistance = 1e18;
        for (int t = 1; t <= TribeCount; ++t) {
            if (n[t] == 0)
                continue;
            const double dx = v.x - cx[t] / n[t], dy = v.y - cy[t] / n[t];
            if (dx * dx + dy * dy < bestDistance) {
                bestDistance = dx * dx + dy * dy;
                best = t;
            }
        }
        nearestOwn += best == v.tribe;
    }
    EXPECT_GE(nearestOwn * 10, static_cast<int>(map.villages.size()) * 9);
}

TEST(MapGenerator, TheWorldLooksLikeOne)
{
    int land = 0, between = 0, lanes = 0, mountains = 0, hills = 0, rivers = 0, forests = 0;
    std::array<int, LandTerrainCount> ground{};
    const GeneratedMap map = GenerateMap({110, 109, 5, 40, 0});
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
            } else if (t.terrain == SeaLane) {
                ++lanes;
                // Lanes keep away from the coasts.
                for (int dy = -2; dy <= 2; ++dy) {
                    for (int dx = -2; dx <= 2; ++dx) {
                        if (std::abs(dx) + std::abs(dy) <= 2 && grid.contains(x + dx, y + dy)) {
                            EXPECT_TRUE(IsWater(grid.at(x + dx, y + dy))) << x << "," << y;
                        }
                    }
                }
            }
        }
    }
    EXPECT_NEAR(land * 100.0 / between, 40.0, 2.0);
    EXPECT_GT(lanes, 0);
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

}  // namespace
}  // namespace arvenna

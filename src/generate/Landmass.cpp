#include "Landmass.h"

#include "Ground.h"
#include "Levels.h"
#include "ValueNoise.h"

#include "core/MapShape.h"

#include <algorithm>

namespace arvenna {

namespace {

// How far from the map's edges the land starts to sink, and how deep: the
// world reads as islands and continents in an ocean, not land cut off by the
// frame.
constexpr int EdgeMarginDivisor = 10;
constexpr int EdgeSinkDepth = 14000;
// How much higher the middle of a pangaea stands than its sides.
constexpr int PangaeaRise = NoiseMax * 2 / 5;
// Where the ridges of the strait field start to cut an archipelago, and how deep.
constexpr int StraitLevel = NoiseMax * 3 / 5;
constexpr int StraitDepth = NoiseMax / 2;

int IntegerSquareRoot(long long n)
{
    long long root = 0;
    while ((root + 1) * (root + 1) <= n)
        ++root;
    return static_cast<int>(root);
}

// Sinking of a cell `distance` cells inside an edge with the given margin.
int EdgeSink(int distance, int margin, int depth)
{
    return distance >= margin ? 0 : (margin - distance) * depth / margin;
}

// The middle of the map stands highest, falling off as an ellipse to the
// map's sides, for one great landmass.
void RaiseMiddle(std::vector<std::int32_t>& elevation, int width, int height)
{
    constexpr std::int64_t One = 1024;
    for (int y = 0; y < height; ++y) {
        const std::int64_t dy = (2 * y - (height - 1)) * One / height;
        for (int x = 0; x < width; ++x) {
            const std::int64_t dx = (2 * x - (width - 1)) * One / width;
            const std::int64_t fall = (dx * dx + dy * dy) / One;  // 0 in the middle, One at the sides
            std::int32_t& e = elevation[static_cast<std::size_t>(y) * width + x];
            e = static_cast<std::int32_t>(std::clamp<std::int64_t>(e + PangaeaRise * (One - fall) / One, 0, NoiseMax));
        }
    }
}

// Straits along the ridge lines of a second field cut the land into islands.
void CutStraits(std::vector<std::int32_t>& elevation, int width, int height, int scale, std::uint64_t seed)
{
    std::vector<std::int32_t> straits = FractalNoise(width, height, seed, std::max(6, scale), std::max(3, scale / 3));
    MakeRidged(straits);
    for (std::size_t i = 0; i < elevation.size(); ++i) {
        const std::int64_t depth = std::max(0, straits[i] - StraitLevel);
        elevation[i] = static_cast<std::int32_t>(
            std::max<std::int64_t>(0, elevation[i] - depth * StraitDepth / (NoiseMax - StraitLevel)));
    }
}

std::vector<std::int32_t> Elevation(int width, int height, MapShape shape, std::uint64_t seed)
{
    const int scale = ContinentScale(width, height);
    switch (shape) {
    case MapShape::Continents:
        break;
    case MapShape::Pangaea: {
        std::vector<std::int32_t> elevation = FractalNoise(width, height, seed, scale);
        RaiseMiddle(elevation, width, height);
        return elevation;
    }
    case MapShape::Archipelago: {
        std::vector<std::int32_t> elevation = FractalNoise(width, height, seed, std::max(6, scale * 2 / 5), 3);
        CutStraits(elevation, width, height, scale / 2, seed ^ 0x57A175);
        return elevation;
    }
    }
    return FractalNoise(width, height, seed, scale);
}

}  // namespace

int ContinentScale(int width, int height)
{
    return std::max(8, IntegerSquareRoot(static_cast<long long>(width) * height) / 3);
}

Landmass MakeLandmass(int width, int height, int landPercent, MapShape shape, std::uint64_t seed,
                      const SymmetryGroup& symmetry)
{
    Landmass landmass;
    landmass.elevation = Elevation(width, height, shape, seed);
    // Islands spread evenly over the map: they need a deeper sea at its edges.
    const int depth = shape == MapShape::Archipelago ? 2 * EdgeSinkDepth : EdgeSinkDepth;
    const int marginX = std::max(2, width / EdgeMarginDivisor);
    const int marginY = std::max(2, height / EdgeMarginDivisor);
    landmass.polar.assign(landmass.elevation.size(), 0);
    for (int y = 0; y < height; ++y) {
        const bool pole = y == 0 || y == height - 1;
        const int sinkY = EdgeSink(std::min(y - 1, height - 2 - y), marginY, depth);
        for (int x = 0; x < width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * width + x;
            const int sink = sinkY + EdgeSink(std::min(x, width - 1 - x), marginX, depth);
            landmass.elevation[i] = std::clamp(landmass.elevation[i] - sink, 0, NoiseMax);
            landmass.polar[i] = pole;
        }
    }
    // The mean of each cell and its images: smooth where the halves meet.
    symmetry.average(landmass.elevation);
    symmetry.unite(landmass.polar);
    std::vector<std::uint8_t> betweenPoles(landmass.polar.size());
    for (std::size_t i = 0; i < betweenPoles.size(); ++i)
        betweenPoles[i] = !landmass.polar[i];
    landmass.seaLevel = std::max(1, LevelReachedBy(landmass.elevation, betweenPoles, landPercent * 10));
    return landmass;
}

MapGrid LayLandAndSea(int width, int height, const Landmass& landmass)
{
    constexpr Tile ArcticTile{.terrain = Arctic, .kind = SpecialTerrain};
    constexpr Tile PlainsTile{.terrain = Plains, .kind = OpenLand};
    MapGrid grid(width, height, OceanTile);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * width + x;
            if (landmass.polar[i])
                grid.at(x, y) = ArcticTile;
            else if (landmass.elevation[i] >= landmass.seaLevel)
                grid.at(x, y) = PlainsTile;
        }
    }
    return grid;
}

}  // namespace arvenna

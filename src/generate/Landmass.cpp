#include "Landmass.h"

#include "Ground.h"
#include "Levels.h"
#include "ValueNoise.h"

#include <algorithm>

namespace arvenna {

namespace {

// How far from the map's edges the land starts to sink, and how deep: the
// world reads as islands and continents in an ocean, not land cut off by the
// frame.
constexpr int EdgeMarginDivisor = 10;
constexpr int EdgeSinkDepth = 14000;

int IntegerSquareRoot(long long n)
{
    long long root = 0;
    while ((root + 1) * (root + 1) <= n)
        ++root;
    return static_cast<int>(root);
}

// Sinking of a cell `distance` cells inside an edge with the given margin.
int EdgeSink(int distance, int margin)
{
    return distance >= margin ? 0 : (margin - distance) * EdgeSinkDepth / margin;
}

}  // namespace

int ContinentScale(int width, int height)
{
    return std::max(8, IntegerSquareRoot(static_cast<long long>(width) * height) / 3);
}

Landmass MakeLandmass(int width, int height, int landPercent, std::uint64_t seed, const SymmetryGroup& symmetry)
{
    Landmass landmass;
    landmass.elevation = FractalNoise(width, height, seed, ContinentScale(width, height));
    const int marginX = std::max(2, width / EdgeMarginDivisor);
    const int marginY = std::max(2, height / EdgeMarginDivisor);
    landmass.polar.assign(landmass.elevation.size(), 0);
    for (int y = 0; y < height; ++y) {
        const bool pole = y == 0 || y == height - 1;
        const int sinkY = EdgeSink(std::min(y - 1, height - 2 - y), marginY);
        for (int x = 0; x < width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * width + x;
            const int sink = sinkY + EdgeSink(std::min(x, width - 1 - x), marginX);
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

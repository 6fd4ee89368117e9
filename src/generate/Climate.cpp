#include "Climate.h"

#include "Ground.h"
#include "Levels.h"
#include "ValueNoise.h"
#include "WaterDistance.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace arvenna {

namespace {

// Heat lost from the middle rows to the poles, and on the highest ground.
constexpr int HighlandChill = 220;
// Local swings of heat, in thousandths of the noise's range.
constexpr int HeatSwingDivisor = 160;
// Moisture a coast adds to the land beside it, per step closer.
constexpr int CoastReach = 4;
constexpr int CoastMoisturePerStep = 45;

// A lowland lies in the lowest sixth of the land's rise above the sea.
constexpr int LowlandDivisor = 6;

// The bands of heat and the moisture that divides ground within them.
constexpr int PolarHeat = 190;
constexpr int CoolHeat = 430;
constexpr int TemperateHeat = 690;
constexpr int WetLowlandMoisture = 790;
constexpr int SwampHeat = 640;

// Moisture a land terrain needs for forest; above ClimateMax: never forested.
constexpr std::array<int, LandTerrainCount> ForestMoisture = {
    /* tundra */ 770,    /* desert */ ClimateMax + 1, /* plains */ 560, /* prairie */ 690,
    /* grassland */ 600, /* savannah */ 730,          /* marsh */ 650,  /* swamp */ 520,
};
// How far the forest noise moves the edge of a forest, in thousandths of its range.
constexpr int ForestNoiseDivisor = 90;

// Spreads a noise field over 0 .. ClimateMax: the fractal sum gathers near its middle.
std::vector<int> Spread(const std::vector<std::int32_t>& noise)
{
    const std::vector<std::uint8_t> all(noise.size(), 1);
    const int low = LevelReachedBy(noise, all, 980);
    const int high = std::max(low + 1, LevelReachedBy(noise, all, 20));
    std::vector<int> spread(noise.size());
    for (std::size_t i = 0; i < noise.size(); ++i)
        spread[i] = std::clamp((noise[i] - low) * ClimateMax / (high - low), 0, ClimateMax);
    return spread;
}

std::uint8_t GroundFor(int heat, int moisture, bool lowland)
{
    if (heat < PolarHeat)
        return Tundra;
    if (lowland && moisture >= WetLowlandMoisture)
        return heat >= SwampHeat ? Swamp : Marsh;
    if (heat < CoolHeat)
        return moisture < 520 ? Plains : Grassland;
    if (heat < TemperateHeat)
        return moisture < 340 ? Prairie : moisture < 640 ? Grassland : Plains;
    return moisture < 370 ? Desert : moisture < 650 ? Savannah : Grassland;
}

}  // namespace

Climate MakeClimate(const MapGrid& grid, const Landmass& landmass, std::uint64_t seed, const SymmetryGroup& symmetry)
{
    const int width = grid.width();
    const int height = grid.height();
    const int scale = ContinentScale(width, height);
    const std::vector<std::int32_t> heatNoise = FractalNoise(width, height, seed, scale);
    const std::vector<int> wetness = Spread(FractalNoise(width, height, seed ^ 0x5157, std::max(8, scale / 2)));
    const std::vector<int> coast = LandDistanceToWater(grid, CoastReach);
    const int sea = landmass.seaLevel;
    const int rise = std::max(1, NoiseMax - sea);

    Climate climate;
    climate.heat.resize(wetness.size());
    climate.moisture.resize(wetness.size());
    for (int y = 0; y < height; ++y) {
        const int latitude = std::abs(2 * y - (height - 1)) * ClimateMax / (height - 1);
        for (int x = 0; x < width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * width + x;
            const int above = std::max(0, landmass.elevation[i] - sea);
            const int heat =
                ClimateMax - latitude + (heatNoise[i] - NoiseMax / 2) / HeatSwingDivisor - above * HighlandChill / rise;
            climate.heat[i] = std::clamp(heat, 0, ClimateMax);
            climate.moisture[i] =
                std::clamp(wetness[i] + (CoastReach - coast[i]) * CoastMoisturePerStep, 0, ClimateMax);
        }
    }
    symmetry.average(climate.heat);
    symmetry.average(climate.moisture);
    return climate;
}

void LayGround(MapGrid& grid, const Landmass& landmass, const Climate& climate)
{
    const int lowland = landmass.seaLevel + (NoiseMax - landmass.seaLevel) / LowlandDivisor;
    Tile* cells = grid.cells().data();
    for (std::size_t i = 0; i < grid.cells().size(); ++i) {
        if (!IsLand(cells[i]))
            continue;
        cells[i].terrain = GroundFor(climate.heat[i], climate.moisture[i], landmass.elevation[i] < lowland);
    }
}

void GrowForests(MapGrid& grid, const Climate& climate, std::uint64_t seed, const SymmetryGroup& symmetry)
{
    std::vector<std::int32_t> patches =
        FractalNoise(grid.width(), grid.height(), seed, std::max(4, ContinentScale(grid.width(), grid.height()) / 6));
    symmetry.average(patches);
    Tile* cells = grid.cells().data();
    for (std::size_t i = 0; i < grid.cells().size(); ++i) {
        Tile& tile = cells[i];
        const bool mountains = tile.hills && tile.major;
        if (tile.kind != OpenLand || mountains)
            continue;
        const int moisture = climate.moisture[i] + (patches[i] - NoiseMax / 2) / ForestNoiseDivisor;
        if (moisture >= ForestMoisture[tile.terrain])
            tile.kind = ForestedLand;
    }
}

}  // namespace arvenna

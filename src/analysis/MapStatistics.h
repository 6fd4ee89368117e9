#pragma once

#include "MapRegions.h"

#include "core/MapGrid.h"
#include "core/VillageList.h"

#include <array>
#include <vector>

namespace arvenna {

// The figures by which a map maker judges a map: what its cells are made
// of, its land and water, its landmasses, the villages of each tribe, the
// sea lanes and the coast. The editor's Statistics and `arvenna-map stats`
// show these numbers.
struct MapStatistics {
    int width = 0;
    int height = 0;
    long long cells = 0;
    // Cells by ground, by palette entry: the land terrains 0..7 (open or
    // forested), arctic, ocean, sea lane. The undrawable special terrains,
    // shown as ocean, apart.
    std::array<long long, LandTerrainCount + SpecialTerrainCount> grounds{};
    long long undrawable = 0;
    // Overlays. Relief and rivers count on every cell that carries them,
    // arctic included.
    long long forests = 0;
    long long hills = 0;
    long long mountains = 0;
    long long minorRivers = 0;
    long long majorRivers = 0;
    // Open and forested land; water is ocean, sea lane and undrawable;
    // arctic is neither.
    long long land = 0;
    long long water = 0;
    long long seaLanes = 0;
    // The sides where a land cell meets a water cell.
    long long coastLength = 0;
    int landmasses = 0;
    std::vector<int> largestLandmasses;  // cells of the five largest, largest first
    int lakes = 0;
    // Village entries by tribe 1..8, against the limit of all tribes together.
    std::array<int, TribeCount + 1> villagesByTribe{};
    int villages = 0;
    int villageLimit = MaxPlacedVillages;

    friend bool operator==(const MapStatistics&, const MapStatistics&) = default;
};

constexpr int LargestLandmassesShown = 5;

// The figures of a map whose regions are found already (FindRegions).
MapStatistics CountMap(const MapGrid& grid, const VillageList& villages, const MapRegions& regions);
MapStatistics CountMap(const MapGrid& grid, const VillageList& villages);

// `part` in percent of `whole`, 0 for an empty whole.
double Percent(long long part, long long whole);

}  // namespace arvenna

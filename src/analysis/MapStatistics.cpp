/*
 * CountMap gathers a map's figures. CountCells tallies grounds, relief, rivers and coast in one
 * pass over the rows; the landmass and lake counts come from regions passed in or found by
 * FindRegions; and villages are counted by tribe.
 */
#include "MapStatistics.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace arvenna {

namespace {

// Cells by what they are to the coast: 1 land, 2 water, 0 arctic. A side
// between two cells is coast when their classes differ in both bits.
std::uint8_t CoastClass(const Tile& t)
{
    // With these values only land beside water gives 3 under XOR (1 ^ 2). Land beside arctic gives
    // 1, water beside arctic gives 2, and equal classes give 0.
    return IsLand(t) ? 1 : IsOpenWater(t) ? 2 : 0;
}

void CountCells(const MapGrid& grid, MapStatistics& figures)
{
    const int width = grid.width();
    // The grounds by palette entry, and the undrawable terrains last.
    std::array<long long, LandTerrainCount + SpecialTerrainCount + 1> grounds{};
    // Coast classes of the previous row and of the current one. The swap at the row's end makes
    // this row the next one's above.
    std::vector<std::uint8_t> above(width);
    std::vector<std::uint8_t> here(width);
    for (int y = 0; y < grid.height(); ++y) {
        const Tile* row = grid[y];
        for (int x = 0; x < width; ++x) {
            const Tile& t = row[x];
            // Open and forested land share palette entries by terrain & 7. Special terrains follow
            // them, and a special terrain numbered SpecialTerrainCount or more falls into the last
            // slot, the undrawable count.
            const int ground = t.kind != SpecialTerrain ? t.terrain & 7
                               : t.terrain < SpecialTerrainCount ? LandTerrainCount + t.terrain
                                                                 : LandTerrainCount + SpecialTerrainCount;
            ++grounds[ground];
            figures.forests += t.kind == ForestedLand;
            // One major flag ranks both relief and river, so a major cell with hills and a river
            // counts as a mountain and as a major river.
            figures.hills += t.hills && !t.major;
            figures.mountains += t.hills && t.major;
            figures.minorRivers += t.river && !t.major;
            figures.majorRivers += t.river && t.major;
            here[x] = CoastClass(t);
        }
        for (int x = 0; x + 1 < width; ++x)
            figures.coastLength += (here[x] ^ here[x + 1]) == 3;
        // The top row has no row above, so only its sides within the row count.
        if (y > 0) {
            for (int x = 0; x < width; ++x)
                figures.coastLength += (above[x] ^ here[x]) == 3;
        }
        std::swap(above, here);
    }
    std::copy(grounds.begin(), grounds.begin() + figures.grounds.size(), figures.grounds.begin());
    figures.undrawable = grounds.back();
    for (int ground = 0; ground < LandTerrainCount; ++ground)
        figures.land += figures.grounds[ground];
    figures.seaLanes = figures.grounds[LandTerrainCount + SeaLane];
    figures.water = figures.grounds[LandTerrainCount + Ocean] + figures.seaLanes + figures.undrawable;
}

}  // namespace

MapStatistics CountMap(const MapGrid& grid, const VillageList& villages, const MapRegions& regions)
{
    MapStatistics figures;
    figures.width = grid.width();
    figures.height = grid.height();
    figures.cells = static_cast<long long>(grid.width()) * grid.height();
    CountCells(grid, figures);
    figures.landmasses = regions.count(RegionKind::Land);
    figures.lakes = regions.count(RegionKind::Lake);
    for (const std::int32_t region : regions.largest(RegionKind::Land, LargestLandmassesShown))
        figures.largestLandmasses.push_back(regions.regions[region].cells);
    figures.villages = static_cast<int>(villages.size());
    for (const Village& village : villages) {
        // A tribe outside 1..TribeCount still counts among all villages but in no tribe, and slot
        // 0 stays 0.
        if (village.tribe >= 1 && village.tribe <= TribeCount)
            ++figures.villagesByTribe[village.tribe];
    }
    return figures;
}

MapStatistics CountMap(const MapGrid& grid, const VillageList& villages)
{
    return CountMap(grid, villages, FindRegions(grid));
}

double Percent(long long part, long long whole)
{
    // Percent(3, 12) gives 25.0. A whole of 0 or less gives 0.0 instead of a division.
    return whole > 0 ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0.0;
}

}  // namespace arvenna

#include "MapStatistics.h"

namespace arvenna {

namespace {

void CountCells(const MapGrid& grid, MapStatistics& figures)
{
    const int width = grid.width();
    const Tile* row = grid.cells().data();
    for (int y = 0; y < grid.height(); ++y, row += width) {
        const Tile* below = y + 1 < grid.height() ? row + width : nullptr;
        for (int x = 0; x < width; ++x) {
            const Tile& t = row[x];
            const bool land = IsLand(t);
            if (land) {
                ++figures.grounds[t.terrain & 7];
                figures.forests += t.kind == ForestedLand;
            } else if (IsUndrawable(t)) {
                ++figures.undrawable;
            } else {
                ++figures.grounds[LandTerrainCount + t.terrain];
            }
            figures.hills += t.hills && !t.major;
            figures.mountains += t.hills && t.major;
            figures.minorRivers += t.river && !t.major;
            figures.majorRivers += t.river && t.major;
            // Each side once: the one to the east and the one to the south.
            const bool water = IsOpenWater(t);
            if (x + 1 < width && ((land && IsOpenWater(row[x + 1])) || (water && IsLand(row[x + 1]))))
                ++figures.coastLength;
            if (below && ((land && IsOpenWater(below[x])) || (water && IsLand(below[x]))))
                ++figures.coastLength;
        }
    }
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
    return whole > 0 ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0.0;
}

}  // namespace arvenna

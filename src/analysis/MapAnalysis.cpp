/*
 * Builds a map's analysis: regions first, then statistics counted from the grid, villages and
 * those regions, then the data of at most one chosen overlay.
 */
#include "MapAnalysis.h"

namespace arvenna {

MapAnalysis AnalyseMap(const MapGrid& grid, const VillageList& villages, AnalysisOverlay overlay)
{
    MapAnalysis analysis;
    analysis.regions = FindRegions(grid);
    analysis.statistics = CountMap(grid, villages, analysis.regions);
    // Only the requested overlay's data is computed; the other overlay fields stay as the freshly
    // declared analysis holds them.
    if (overlay == AnalysisOverlay::TribeLands)
        analysis.tribeLands = FindTribeLands(grid);
    if (overlay == AnalysisOverlay::SeaLaneDistance)
        analysis.sailing = FindSeaLaneDistances(grid);
    return analysis;
}

}  // namespace arvenna

#pragma once

#include "MapRegions.h"
#include "MapStatistics.h"
#include "SeaLaneDistances.h"
#include "TribeLands.h"

#include "core/MapGrid.h"
#include "core/VillageList.h"

#include <cstdint>
#include <optional>

namespace arvenna {

// The overlays drawn over the map, one at a time.
enum class AnalysisOverlay : std::uint8_t { None, Landmasses, TribeLands, SeaLaneDistance, Problems };

// The figures of a map and the values of the overlay shown, found in one go.
struct MapAnalysis {
    MapStatistics statistics;
    MapRegions regions;                       // always: the statistics count the landmasses
    std::optional<TribeLands> tribeLands;     // with the Tribe Lands overlay
    std::optional<SeaLaneDistances> sailing;  // with the Distance from the Sea Lanes overlay
};

// Reads nothing but its arguments and keeps nothing, so a worker thread may
// run it on its own copy of the document's grid and villages (kept in step
// by MapPatch) while painting goes on. The Problems overlay marks what the
// check found (ProblemMarks); it adds nothing here.
MapAnalysis AnalyseMap(const MapGrid& grid, const VillageList& villages, AnalysisOverlay overlay);

}  // namespace arvenna

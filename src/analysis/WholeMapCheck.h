#pragma once

#include "MapRegions.h"
#include "SeaLaneDistances.h"

#include "files/MapCheck.h"

#include <QSize>

#include <cstdint>
#include <vector>

namespace arvenna {

// The rules of the map's shape, over its regions and the ships' reach from
// the sea lanes.
void CheckSeaLanes(const MapGrid& grid, const MapRegions& regions, std::vector<MapProblem>& problems);
void CheckUnreachedVillages(const MapGrid& grid, const MapRegions& regions, const SeaLaneDistances& sailing,
                            std::vector<MapProblem>& problems);

// Every rule: those of the file and cells (CheckMap) and those of the
// shape, whole-map problems first, then the cells' and villages' own. Pure,
// so any thread may check its own copy of a map; the regions and distances,
// when the caller has them for an overlay, are not found again.
std::vector<MapProblem> CheckWholeMap(const MapCheckInput& input, const TerrainCatalog& names);
std::vector<MapProblem> CheckWholeMap(const MapCheckInput& input, const TerrainCatalog& names,
                                      const MapRegions& regions, const SeaLaneDistances& sailing);

// The worst severity of the problems named at each cell, for a map of
// `mapSize` cells: 0 for none, else 1 + the ProblemSeverity (1 error, 2
// warning, 3 note). Problems of the whole map and cells off it mark nothing.
std::vector<std::uint8_t> ProblemMarks(const std::vector<MapProblem>& problems, QSize mapSize);
constexpr std::uint8_t NoProblemMark = 0;
constexpr std::uint8_t ProblemMark(ProblemSeverity severity)
{
    return static_cast<std::uint8_t>(static_cast<int>(severity) + 1);
}

}  // namespace arvenna

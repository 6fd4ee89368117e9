#pragma once

#include "MapRegions.h"
#include "SeaLaneDistances.h"
#include "TribeLands.h"

#include "core/MapGrid.h"
#include "core/TerrainCatalog.h"
#include "files/MapCheck.h"

#include <QPoint>
#include <QString>

#include <vector>

namespace arvenna {

// What an overlay shows on the cell under the pointer, for the hover text;
// empty where the overlay shows nothing.
QString LandmassText(const MapRegions& regions, QPoint cell);
QString TribeLandText(const TribeLands& lands, const MapGrid& grid, QPoint cell, const TerrainCatalog& names);
QString SeaLaneText(const SeaLaneDistances& sailing, const MapGrid& grid, QPoint cell);
QString ProblemsText(const std::vector<MapProblem>& problems, QPoint cell);

// A band of the distances for the legend: "0", "1-3", ..., "16+".
QString SeaLaneBandText(int band);

}  // namespace arvenna

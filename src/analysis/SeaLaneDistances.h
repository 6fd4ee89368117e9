#pragma once

#include "core/MapGrid.h"

#include <QPoint>

#include <cstdint>
#include <vector>

namespace arvenna {

// How far a ship sails from the nearest sea lane: for each water cell the
// steps through water (cells joined side by side) from a sea lane, 0 on the
// sea lane itself; for each coast cell (land beside water) one step more
// than the water beside it, the landing. Other cells, and the water and
// coast no ship from a sea lane reaches, have none.
struct SeaLaneDistances {
    static constexpr std::int32_t NotReached = -1;

    int width = 0;
    std::vector<std::int32_t> steps;  // each cell's steps, or NotReached

    std::int32_t stepsAt(QPoint cell) const { return steps[static_cast<std::size_t>(cell.y()) * width + cell.x()]; }
};

// Takes time in proportion to the cells; pure, so any thread may call it on
// its own copy of a map.
SeaLaneDistances FindSeaLaneDistances(const MapGrid& grid);

// The distances in bands of SeaLaneBandSteps steps: band 0 is the sea lanes
// themselves, band 1 one to three steps, band 2 four to six, and so on; the
// last band, SeaLaneBandCount - 1, holds everything farther. NoSeaLaneBand
// for NotReached.
constexpr int SeaLaneBandSteps = 3;
constexpr int SeaLaneBandCount = 7;
constexpr int NoSeaLaneBand = -1;
constexpr int SeaLaneBand(std::int32_t steps)
{
    if (steps < 0)
        return NoSeaLaneBand;
    const int band = (steps + SeaLaneBandSteps - 1) / SeaLaneBandSteps;
    return band < SeaLaneBandCount - 1 ? band : SeaLaneBandCount - 1;
}
// The fewest steps of a band (the last band has no most).
constexpr int SeaLaneBandFirstStep(int band)
{
    return band == 0 ? 0 : (band - 1) * SeaLaneBandSteps + 1;
}

}  // namespace arvenna

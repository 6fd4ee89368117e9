#include "Relief.h"

#include "Levels.h"
#include "ValueNoise.h"

#include <algorithm>

namespace arvenna {

namespace {

// Thousandths of the land under mountains, and under hills or mountains.
constexpr int MountainShare = 55;
constexpr int ReliefShare = 190;

}  // namespace

void RaiseRelief(MapGrid& grid, const Landmass& landmass, std::uint64_t seed)
{
    const int width = grid.width();
    const int height = grid.height();
    std::vector<std::int32_t> ridges =
        FractalNoise(width, height, seed, std::max(8, ContinentScale(width, height) / 2));
    MakeRidged(ridges);

    const int sea = landmass.seaLevel;
    const int peak = std::max(sea + 1, *std::max_element(landmass.elevation.begin(), landmass.elevation.end()));
    Tile* cells = grid.cells().data();
    std::vector<std::int32_t> score(ridges.size(), 0);
    std::vector<std::uint8_t> land(ridges.size(), 0);
    for (std::size_t i = 0; i < score.size(); ++i) {
        if (!IsLand(cells[i]))
            continue;
        land[i] = 1;
        const std::int64_t rise = static_cast<std::int64_t>(landmass.elevation[i] - sea) * NoiseMax / (peak - sea);
        score[i] = static_cast<std::int32_t>((rise + 2 * ridges[i]) / 3);
    }
    const int mountainLevel = LevelReachedBy(score, land, MountainShare);
    const int hillLevel = LevelReachedBy(score, land, ReliefShare);
    for (std::size_t i = 0; i < score.size(); ++i) {
        if (!land[i] || score[i] < hillLevel)
            continue;
        cells[i].hills = true;
        cells[i].major = score[i] >= mountainLevel ? 1 : 0;
    }
}

}  // namespace arvenna

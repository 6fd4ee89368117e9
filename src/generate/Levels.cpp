/*
 * Finds a threshold by counting the chosen values into a histogram over 0 .. NoiseMax. It then
 * sums the bins from the top down until the rounded share is reached.
 */
#include "Levels.h"

#include "ValueNoise.h"

#include <algorithm>

namespace arvenna {

int LevelReachedBy(const std::vector<std::int32_t>& values, const std::vector<std::uint8_t>& counted, int perMille)
{
    std::vector<std::int64_t> histogram(NoiseMax + 1, 0);
    std::int64_t total = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!counted[i])
            continue;
        ++histogram[std::clamp(values[i], 0, NoiseMax)];
        ++total;
    }
    // Rounded to nearest: 1000 counted at 55 per mille wants 55, while 10 counted at 49 wants 0.
    const std::int64_t wanted = (total * perMille + 500) / 1000;
    if (wanted <= 0)
        return NoiseMax + 1;
    std::int64_t reached = 0;
    for (int level = NoiseMax; level > 0; --level) {
        reached += histogram[level];
        if (reached >= wanted)
            return level;
    }
    // Bin 0 is never summed, since level 0 already covers every value.
    return 0;
}

}  // namespace arvenna

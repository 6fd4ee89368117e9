#include "VillagePlacement.h"

#include "Ground.h"
#include "Random.h"
#include "WaterDistance.h"

#include <array>
#include <limits>

namespace arvenna {

namespace {

// Good ground for a first choice: not mountains, desert or swamp.
bool Inviting(const Tile& tile)
{
    return !(tile.hills && tile.major) && tile.terrain != Desert && tile.terrain != Swamp;
}

std::int64_t SquaredDistance(int a, int b, int width)
{
    const std::int64_t dx = a % width - b % width;
    const std::int64_t dy = a / width - b / width;
    return dx * dx + dy * dy;
}

// The tribe of every habitable cell (1..8; 0 elsewhere): homes spread by
// taking, each time, the habitable cell farthest from the homes so far;
// every cell then belongs to the nearest home.
std::vector<std::uint8_t> TribeRegions(const MapGrid& grid, Random& random)
{
    const int width = grid.width();
    const Tile* cells = grid.cells().data();
    std::vector<int> habitable;
    for (int i = 0; i < static_cast<int>(grid.cells().size()); ++i) {
        if (IsLand(cells[i]))
            habitable.push_back(i);
    }
    std::vector<std::uint8_t> region(grid.cells().size(), 0);
    if (habitable.empty())
        return region;

    std::vector<std::int64_t> nearest(habitable.size(), std::numeric_limits<std::int64_t>::max());
    int home = habitable[random.below(static_cast<std::uint32_t>(habitable.size()))];
    for (int tribe = 1; tribe <= TribeCount; ++tribe) {
        std::int64_t farthest = -1;
        int next = home;
        for (std::size_t k = 0; k < habitable.size(); ++k) {
            const std::int64_t d = SquaredDistance(habitable[k], home, width);
            if (d < nearest[k]) {
                nearest[k] = d;
                region[habitable[k]] = static_cast<std::uint8_t>(tribe);
            }
            if (nearest[k] > farthest) {
                farthest = nearest[k];
                next = habitable[k];
            }
        }
        home = next;
    }
    return region;
}

}  // namespace

VillageList PlaceVillages(MapGrid& grid, int perTribe, std::uint64_t seed)
{
    if (perTribe <= 0)
        return {};
    const int width = grid.width();
    const int height = grid.height();
    Random random(seed);
    const std::vector<std::uint8_t> region = TribeRegions(grid, random);

    std::vector<int> candidates;
    for (int i = 0; i < static_cast<int>(region.size()); ++i) {
        if (region[i])
            candidates.push_back(i);
    }
    Shuffle(candidates, random);

    // Room first: two free cells between villages on good ground, then one
    // free cell on good ground, then one free cell anywhere habitable.
    struct Pass {
        int reach;
        bool invitingOnly;
    };
    constexpr std::array<Pass, 3> Passes = {Pass{2, true}, Pass{1, true}, Pass{1, false}};
    std::vector<std::uint8_t> taken(region.size(), 0);
    std::array<int, TribeCount + 1> placed{};
    Tile* cells = grid.cells().data();
    for (const Pass& pass : Passes) {
        for (int cell : candidates) {
            const int tribe = region[cell];
            if (placed[tribe] >= perTribe || taken[cell] || (pass.invitingOnly && !Inviting(cells[cell]))
                || AnyWithin(width, height, cell, pass.reach, [&](int near) { return taken[near] != 0; }))
                continue;
            taken[cell] = 1;
            cells[cell].tribe = static_cast<std::uint8_t>(tribe);
            ++placed[tribe];
        }
    }

    VillageList villages;
    for (int tribe = 1; tribe <= TribeCount; ++tribe) {
        for (int i = 0; i < static_cast<int>(region.size()); ++i) {
            if (taken[i] && cells[i].tribe == tribe)
                villages.push_back({static_cast<std::uint8_t>(tribe), static_cast<std::int16_t>(i % width),
                                    static_cast<std::int16_t>(i / width)});
        }
    }
    return villages;
}

}  // namespace arvenna

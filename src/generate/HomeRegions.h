#pragma once

#include "Symmetry.h"

#include "core/MapGrid.h"
#include "core/VillageList.h"

#include <array>
#include <cstdint>
#include <vector>

namespace arvenna {

// A home may stand only on an island with at least this share of the land
// (one part in so many), so that no tribe starts stranded on a rock.
constexpr int SmallestHomeIslandDivisor = 16;

// Each tribe's home and the land that is its own: every land cell belongs to
// the tribe whose home it is nearest to, with the distances weighed so that
// the tribes' regions hold as much land as each other.
struct HomeRegions {
    std::vector<std::uint8_t> tribe;  // a tribe for land, 0 for water, arctic and cells a symmetry keeps to itself
    std::array<int, TribeCount + 1> home{};        // each tribe's home cell; -1 on a map without land
    std::array<int, TribeCount + 1> homeIsland{};  // cells of the island of each home
    int smallestHomeIsland = 0;                    // cells of the smallest island a home may stand on
};

// The homes of the tribes that take part (the symmetry's tribes), spread far
// apart over the larger islands that ships can reach (`reachable`); with a
// symmetry the homes of a tribe group take each other's places. A tribe
// that takes no part has no home (-1) and no region.
HomeRegions MakeHomeRegions(const MapGrid& grid, const SymmetryGroup& symmetry,
                            const std::vector<std::uint8_t>& reachable, std::uint64_t seed);

}  // namespace arvenna

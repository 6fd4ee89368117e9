#include "VillagePlacement.h"

#include "Ground.h"
#include "Random.h"
#include "WaterDistance.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace arvenna {

namespace {

// Ground for a first choice: village ground that is not desert or swamp.
bool Inviting(const Tile& tile)
{
    return IsVillageGround(tile) && tile.terrain != Desert && tile.terrain != Swamp;
}

class Placer {
public:
    Placer(MapGrid& grid, int perTribe, const SymmetryGroup& symmetry, const std::vector<std::uint8_t>& reachable)
        : grid_(grid), perTribe_(perTribe), symmetry_(symmetry), reachable_(reachable), taken_(grid.cells().size(), 0)
    {}

    bool wants(int tribe) const { return placed_.count[tribe] < perTribe_; }

    // Places a village of the tribe on the cell and the villages of its
    // group on the images, when each of them has `reach` free cells around.
    bool tryPlace(int cell, int tribe, int reach)
    {
        const int width = grid_.width();
        const int height = grid_.height();
        const Tile* cells = grid_.cells().data();
        for (int move = 0; move < symmetry_.order(); ++move) {
            const int image = symmetry_.image(move, cell);
            if (!IsVillageGround(cells[image]) || !reachable_[image]
                || AnyWithin(width, height, image, reach, [&](int near) { return taken_[near] != 0; }))
                return false;
            // The images keep the same room from each other.
            for (int earlier = 0; earlier < move; ++earlier) {
                const int other = symmetry_.image(earlier, cell);
                if (std::max(std::abs(other % width - image % width), std::abs(other / width - image / width)) <= reach)
                    return false;
            }
        }
        for (int move = 0; move < symmetry_.order(); ++move) {
            const int image = symmetry_.image(move, cell);
            const int imageTribe = symmetry_.tribeImage(move, tribe);
            taken_[image] = 1;
            grid_.cells()[image].tribe = static_cast<std::uint8_t>(imageTribe);
            ++placed_.count[imageTribe];
        }
        return true;
    }

    PlacedVillages finish()
    {
        const int width = grid_.width();
        for (int tribe = 1; tribe <= TribeCount; ++tribe) {
            for (int i = 0; i < static_cast<int>(taken_.size()); ++i) {
                if (taken_[i] && grid_.cells()[i].tribe == tribe)
                    placed_.villages.push_back({static_cast<std::uint8_t>(tribe), static_cast<std::int16_t>(i % width),
                                                static_cast<std::int16_t>(i / width)});
            }
        }
        return std::move(placed_);
    }

private:
    MapGrid& grid_;
    int perTribe_;
    const SymmetryGroup& symmetry_;
    const std::vector<std::uint8_t>& reachable_;
    std::vector<std::uint8_t> taken_;
    PlacedVillages placed_;
};

struct Point {
    long long x = 0;
    long long y = 0;
};

long long SquaredDistance(Point p, int cell, int width)
{
    const long long dx = cell % width - p.x;
    const long long dy = cell / width - p.y;
    return dx * dx + dy * dy;
}

// The middle nearest to each cell.
std::vector<int> NearestMiddles(const std::vector<int>& cells, const std::vector<Point>& middles, int width)
{
    std::vector<int> group(cells.size(), 0);
    for (std::size_t k = 0; k < cells.size(); ++k) {
        long long best = std::numeric_limits<long long>::max();
        for (std::size_t g = 0; g < middles.size(); ++g) {
            const long long d = SquaredDistance(middles[g], cells[k], width);
            if (d < best) {
                best = d;
                group[k] = static_cast<int>(g);
            }
        }
    }
    return group;
}

// Splits the cells into `count` groups of nearby cells (k-means, a few
// rounds, in whole numbers): the first group around `fixed`, whose middle
// stays there, the others started where they are farthest from those before.
// Each group's cells come nearest its middle first.
std::vector<std::vector<int>> NearbyGroups(const std::vector<int>& cells, int fixed, int count, int width)
{
    constexpr int Rounds = 4;
    std::vector<Point> middles = {{fixed % width, fixed / width}};
    std::vector<long long> nearest(cells.size(), std::numeric_limits<long long>::max());
    while (static_cast<int>(middles.size()) < count && !cells.empty()) {
        std::size_t farthest = 0;
        for (std::size_t k = 0; k < cells.size(); ++k) {
            nearest[k] = std::min(nearest[k], SquaredDistance(middles.back(), cells[k], width));
            if (nearest[k] > nearest[farthest])
                farthest = k;
        }
        middles.push_back({cells[farthest] % width, cells[farthest] / width});
    }
    std::vector<int> group = NearestMiddles(cells, middles, width);
    for (int round = 0; round < Rounds; ++round) {
        std::vector<Point> sums(middles.size());
        std::vector<long long> sizes(middles.size(), 0);
        for (std::size_t k = 0; k < cells.size(); ++k) {
            sums[group[k]].x += cells[k] % width;
            sums[group[k]].y += cells[k] / width;
            ++sizes[group[k]];
        }
        for (std::size_t g = 1; g < middles.size(); ++g) {
            if (const long long n = sizes[g])
                middles[g] = {(sums[g].x + n / 2) / n, (sums[g].y + n / 2) / n};
        }
        group = NearestMiddles(cells, middles, width);
    }
    std::vector<std::vector<std::pair<long long, int>>> byDistance(middles.size());
    for (std::size_t k = 0; k < cells.size(); ++k)
        byDistance[group[k]].push_back({SquaredDistance(middles[group[k]], cells[k], width), cells[k]});
    std::vector<std::vector<int>> groups(middles.size());
    for (std::size_t g = 0; g < middles.size(); ++g) {
        std::sort(byDistance[g].begin(), byDistance[g].end());
        for (const auto& [distance, cell] : byDistance[g])
            groups[g].push_back(cell);
    }
    return groups;
}

}  // namespace

PlacedVillages PlaceVillages(MapGrid& grid, int perTribe, const HomeRegions& regions, const SymmetryGroup& symmetry,
                             const std::vector<std::uint8_t>& reachable, std::uint64_t seed)
{
    if (perTribe <= 0)
        return {};
    Placer placer(grid, perTribe, symmetry, reachable);
    const Tile* cells = grid.cells().data();
    for (int tribe = 1; tribe <= TribeCount; ++tribe) {
        if (symmetry.leadsTribes(tribe) && regions.home[tribe] >= 0)
            placer.tryPlace(regions.home[tribe], tribe, 1);
    }

    // The other villages spread over the region, each in the middle of a
    // part of it, so that the land nearest each tribe's villages is its region.
    const int width = grid.width();
    std::array<std::vector<std::vector<int>>, TribeCount + 1> groups;
    for (int tribe = 1; tribe <= TribeCount; ++tribe) {
        if (!symmetry.leadsTribes(tribe) || regions.home[tribe] < 0)
            continue;
        std::vector<int> ground;
        for (int i = 0; i < static_cast<int>(regions.tribe.size()); ++i) {
            if (regions.tribe[i] == tribe && IsVillageGround(cells[i]))
                ground.push_back(i);
        }
        groups[tribe] = NearbyGroups(ground, regions.home[tribe], perTribe, width);
    }
    for (int part = 1; part < perTribe; ++part) {
        for (int tribe = 1; tribe <= TribeCount; ++tribe) {
            if (static_cast<int>(groups[tribe].size()) <= part)
                continue;
            const std::vector<int>& near = groups[tribe][part];
            const auto placeFirst = [&](int reach, bool invitingOnly) {
                for (int cell : near) {
                    if ((!invitingOnly || Inviting(cells[cell])) && placer.tryPlace(cell, tribe, reach))
                        return true;
                }
                return false;
            };
            if (!placeFirst(2, true) && !placeFirst(1, true))
                placeFirst(1, false);
        }
    }

    // Parts without room: any free cell of the region, in an order the seed shuffles.
    Random random(seed);
    std::vector<int> candidates;
    for (int i = 0; i < static_cast<int>(regions.tribe.size()); ++i) {
        if (regions.tribe[i] && symmetry.leadsTribes(regions.tribe[i]))
            candidates.push_back(i);
    }
    Shuffle(candidates, random);

    // Room first: two free cells between villages on inviting ground, then
    // one free cell on inviting ground, then one free cell on any village ground.
    struct Pass {
        int reach;
        bool invitingOnly;
    };
    constexpr std::array<Pass, 3> Passes = {Pass{2, true}, Pass{1, true}, Pass{1, false}};
    for (const Pass& pass : Passes) {
        for (int cell : candidates) {
            const int tribe = regions.tribe[cell];
            if (placer.wants(tribe) && (!pass.invitingOnly || Inviting(cells[cell])))
                placer.tryPlace(cell, tribe, pass.reach);
        }
    }

    // A region too small for its villages: the rest go nearest the home.
    for (int tribe = 1; tribe <= TribeCount; ++tribe) {
        if (!symmetry.leadsTribes(tribe) || !placer.wants(tribe) || regions.home[tribe] < 0)
            continue;
        std::vector<std::pair<long long, int>> byDistance;
        const int home = regions.home[tribe];
        for (int i = 0; i < static_cast<int>(grid.cells().size()); ++i) {
            if (!IsVillageGround(cells[i]) || cells[i].tribe != 0)
                continue;
            const long long dx = i % width - home % width;
            const long long dy = i / width - home / width;
            byDistance.push_back({dx * dx + dy * dy, i});
        }
        std::sort(byDistance.begin(), byDistance.end());
        for (const auto& [distance, cell] : byDistance) {
            if (!placer.wants(tribe))
                break;
            placer.tryPlace(cell, tribe, 1);
        }
    }
    return placer.finish();
}

}  // namespace arvenna

#include "HomeRegions.h"

#include "Fairness.h"
#include "Islands.h"
#include "Random.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <numeric>

namespace arvenna {

namespace {

// Rounds of moving each home to the middle of its region, and of weighing
// the distances until the regions hold alike.
constexpr int CentringRounds = 2;
constexpr int BalancingSteps = 24;
// The regions count as alike when each is within this many thousandths of its share.
constexpr int BalancedPerMille = 5;
// About the most cells the regions are weighed on.
constexpr int WeighedCells = 12000;
// How far a weight moves for a cell a region lacks, in sixteenths, at first and at most.
constexpr int FirstGain = 8;
constexpr int LargestGain = 512;

constexpr long long Far = std::numeric_limits<long long>::max();

// A region's share counts a cell of village ground twice, so that the
// regions come out alike in land and in village ground together.
int ShareOf(const Tile& tile)
{
    return 1 + (IsVillageGround(tile) ? 1 : 0);
}

long long SquaredDistance(int a, int b, int width)
{
    const long long dx = a % width - b % width;
    const long long dy = a / width - b / width;
    return dx * dx + dy * dy;
}

struct OwnedCell {
    int index;
    int x;
    int y;
    int share;  // ShareOf the cell
};

class RegionMaker {
public:
    RegionMaker(const MapGrid& grid, const SymmetryGroup& symmetry, HomeRegions& regions)
        : grid_(grid), symmetry_(symmetry), regions_(regions), width_(grid.width()), tribes_(symmetry.tribes().list()),
          tribeCount_(static_cast<int>(tribes_.size()))
    {
        const Tile* cells = grid.cells().data();
        for (int i = 0; i < static_cast<int>(grid.cells().size()); ++i) {
            if (IsLand(cells[i]) && !symmetry.isFixed(i) && symmetry.standsForOrbit(i))
                owned_.push_back({i, i % width_, i / width_, ShareOf(cells[i])});
        }
        // Large maps are weighed on a lattice of their cells, a few thousand
        // of them: the regions come out as alike, in a fraction of the time.
        while (static_cast<long long>(owned_.size()) > static_cast<long long>(WeighedCells) * stride_ * stride_)
            ++stride_;
        for (const OwnedCell& cell : owned_) {
            if (cell.x % stride_ == 0 && cell.y % stride_ == 0) {
                weighed_.push_back(cell);
                total_ += static_cast<long long>(cell.share) * symmetry.order();
            }
        }
    }

    bool empty() const { return owned_.empty(); }

    // Places each leading tribe's home, and its group's homes at the images.
    void placeHome(int tribe, int cell)
    {
        for (int move = 0; move < symmetry_.order(); ++move)
            site_[symmetry_.tribeImage(move, tribe)] = symmetry_.image(move, cell);
    }
    int site(int tribe) const { return site_[tribe]; }

    // Weighs the distances until the regions' shares are alike, and keeps
    // the weights that came nearest.
    void balance()
    {
        std::array<long long, TribeCount + 1> lastLack{};
        std::array<int, TribeCount + 1> gain{};
        gain.fill(FirstGain);
        std::array<long long, TribeCount + 1> bestWeight = weight_;
        long long bestWorst = std::numeric_limits<long long>::max();
        for (int step = 0; step < BalancingSteps; ++step) {
            assign(weighed_, false);
            long long worst = 0;
            for (int tribe : tribes_)
                worst = std::max(worst, std::abs(total_ - share_[tribe] * tribeCount_));
            if (worst < bestWorst) {
                bestWorst = worst;
                bestWeight = weight_;
            }
            if (worst * 1000 <= total_ * BalancedPerMille)
                break;
            for (int tribe : tribes_) {
                if (!symmetry_.leadsTribes(tribe))
                    continue;
                // The share it lacks, times the number of tribes.
                const long long lack = total_ - share_[tribe] * tribeCount_;
                if (std::abs(lack) * 1000 <= total_ * BalancedPerMille) {
                    lastLack[tribe] = lack;
                    continue;
                }
                // Overshooting turns the lack round: go slower; a lack that
                // hardly shrinks (a strait to cross): go faster.
                if (step > 0 && (lack < 0) != (lastLack[tribe] < 0))
                    gain[tribe] = std::max(1, gain[tribe] / 2);
                else if (step > 0 && std::abs(lack) * 2 > std::abs(lastLack[tribe]))
                    gain[tribe] = std::min(LargestGain, gain[tribe] + gain[tribe] / 2 + 1);
                lastLack[tribe] = lack;
                const long long change = lack * gain[tribe] * stride_ * stride_ / (16 * tribeCount_);
                for (int move = 0; move < symmetry_.order(); ++move)
                    weight_[symmetry_.tribeImage(move, tribe)] += change;
            }
        }
        weight_ = bestWeight;
        assign(owned_, true);
    }

    // Moves each leading tribe's home (and its group's) to the candidate
    // nearest the middle of its region, preferring one inside the region.
    void centreHomes(const std::vector<int>& candidates)
    {
        const std::array<Middle, TribeCount + 1> middle = middles(regions_.tribe);
        for (int tribe : tribes_) {
            if (symmetry_.leadsTribes(tribe) && middle[tribe].cells > 0)
                placeHome(tribe, nearestTo(middle[tribe].x, middle[tribe].y, tribe, candidates));
        }
    }

private:
    struct Middle {
        long long x = 0;
        long long y = 0;
        long long cells = 0;
    };

    std::array<Middle, TribeCount + 1> middles(const std::vector<std::uint8_t>& region) const
    {
        std::array<Middle, TribeCount + 1> sums{};
        for (std::size_t i = 0; i < region.size(); ++i) {
            if (const int tribe = region[i]) {
                sums[tribe].x += static_cast<long long>(i % width_);
                sums[tribe].y += static_cast<long long>(i / width_);
                ++sums[tribe].cells;
            }
        }
        for (Middle& m : sums) {
            if (m.cells) {
                m.x = (m.x + m.cells / 2) / m.cells;
                m.y = (m.y + m.cells / 2) / m.cells;
            }
        }
        return sums;
    }

    // The candidate nearest (x, y), preferring one in the tribe's region.
    int nearestTo(long long x, long long y, int tribe, const std::vector<int>& candidates) const
    {
        int best = site_[tribe];
        long long bestDistance = Far;
        bool bestInside = false;
        for (int cell : candidates) {
            const bool inside = regions_.tribe[cell] == tribe;
            const long long dx = cell % width_ - x;
            const long long dy = cell / width_ - y;
            const long long distance = dx * dx + dy * dy;
            if ((inside && !bestInside) || (inside == bestInside && distance < bestDistance)) {
                best = cell;
                bestDistance = distance;
                bestInside = inside;
            }
        }
        return best;
    }

    // Each of the cells to the home whose weighed distance is least, and
    // their images to the tribes of the images; the regions are marked only
    // when `mark` says so.
    void assign(const std::vector<OwnedCell>& owned, bool mark)
    {
        share_.fill(0);
        // The sites and weights side by side, in the order of tribes_.
        std::array<long long, TribeCount> siteX{};
        std::array<long long, TribeCount> siteY{};
        std::array<long long, TribeCount> weight{};
        for (int k = 0; k < tribeCount_; ++k) {
            siteX[k] = site_[tribes_[k]] % width_;
            siteY[k] = site_[tribes_[k]] / width_;
            weight[k] = weight_[tribes_[k]];
        }
        for (const OwnedCell& cell : owned) {
            int best = 0;
            long long bestScore = Far;
            for (int k = 0; k < tribeCount_; ++k) {
                const long long dx = cell.x - siteX[k];
                const long long dy = cell.y - siteY[k];
                const long long score = dx * dx + dy * dy - weight[k];
                if (score < bestScore) {
                    bestScore = score;
                    best = k;
                }
            }
            const int tribe = tribes_[best];
            share_[tribe] += cell.share;
            if (!mark)
                continue;
            for (int move = 0; move < symmetry_.order(); ++move)
                regions_.tribe[symmetry_.image(move, cell.index)] =
                    static_cast<std::uint8_t>(symmetry_.tribeImage(move, tribe));
        }
        // Each cell's images go to the other tribes of its tribe's group: the
        // group's tribes share alike.
        for (int first = 0; first < tribeCount_; first += symmetry_.order()) {
            const int last = std::min(tribeCount_, first + symmetry_.order());
            long long group = 0;
            for (int k = first; k < last; ++k)
                group += share_[tribes_[k]];
            for (int k = first; k < last; ++k)
                share_[tribes_[k]] = group;
        }
    }

    const MapGrid& grid_;
    const SymmetryGroup& symmetry_;
    HomeRegions& regions_;
    int width_;
    std::vector<int> tribes_;  // that take part
    int tribeCount_;
    std::vector<OwnedCell> owned_;    // the land cells that stand for their orbits
    int stride_ = 1;                  // of the lattice the regions are weighed on
    std::vector<OwnedCell> weighed_;  // the owned cells on that lattice
    long long total_ = 0;             // their shares, with their images
    std::array<int, TribeCount + 1> site_{};
    std::array<long long, TribeCount + 1> weight_{};
    std::array<long long, TribeCount + 1> share_{};
};

// Where a home may stand: good ground on a large island that ships reach,
// else any land on one, else any land; never a cell the symmetry keeps to
// itself.
std::vector<int> HomeCandidates(const MapGrid& grid, const SymmetryGroup& symmetry, const Islands& islands,
                                const std::vector<std::uint8_t>& reachable, int smallestIsland)
{
    const Tile* cells = grid.cells().data();
    const auto gather = [&](auto fits) {
        std::vector<int> found;
        for (int i = 0; i < static_cast<int>(grid.cells().size()); ++i) {
            if (IsLand(cells[i]) && !symmetry.isFixed(i) && fits(i))
                found.push_back(i);
        }
        return found;
    };
    const auto large = [&](int i) { return islands.size[islands.of[i]] >= smallestIsland && reachable[i]; };
    std::vector<int> candidates = gather([&](int i) { return large(i) && IsVillageGround(cells[i]); });
    if (candidates.empty())
        candidates = gather(large);
    if (candidates.empty())
        candidates = gather([](int) { return true; });
    return candidates;
}

}  // namespace

HomeRegions MakeHomeRegions(const MapGrid& grid, const SymmetryGroup& symmetry,
                            const std::vector<std::uint8_t>& reachable, std::uint64_t seed)
{
    HomeRegions regions;
    regions.tribe.assign(grid.cells().size(), 0);
    regions.home.fill(-1);
    const Islands islands = FindIslands(grid);
    const int land = std::accumulate(islands.size.begin(), islands.size.end(), 0);
    regions.smallestHomeIsland = std::max(1, land / SmallestHomeIslandDivisor);
    const std::vector<int> candidates = HomeCandidates(grid, symmetry, islands, reachable, regions.smallestHomeIsland);
    RegionMaker maker(grid, symmetry, regions);
    if (candidates.empty() || maker.empty())
        return regions;

    // Farthest-point spread: each home where it is farthest from the homes so far.
    const int width = grid.width();
    Random random(seed);
    std::vector<long long> nearest(candidates.size(), Far);
    int next = candidates[random.below(static_cast<std::uint32_t>(candidates.size()))];
    for (int tribe : symmetry.tribes().list()) {
        if (!symmetry.leadsTribes(tribe))
            continue;
        const int placed = next;
        maker.placeHome(tribe, placed);
        long long farthest = -1;
        for (std::size_t k = 0; k < candidates.size(); ++k) {
            for (int move = 0; move < symmetry.order(); ++move)
                nearest[k] = std::min(nearest[k], SquaredDistance(candidates[k], symmetry.image(move, placed), width));
            if (nearest[k] > farthest) {
                farthest = nearest[k];
                next = candidates[k];
            }
        }
    }
    maker.balance();
    for (int round = 0; round < CentringRounds; ++round) {
        maker.centreHomes(candidates);
        maker.balance();
    }
    for (int tribe : symmetry.tribes().list()) {
        regions.home[tribe] = maker.site(tribe);
        regions.homeIsland[tribe] = islands.size[islands.of[regions.home[tribe]]];
    }
    return regions;
}

}  // namespace arvenna

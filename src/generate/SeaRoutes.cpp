#include "SeaRoutes.h"

#include "ValueNoise.h"

#include "core/CellNeighbours.h"

#include <algorithm>

namespace arvenna {

namespace {

// The cost of a step onto a cell of open sea, side by side; a step across
// a corner costs 7/5 of that.
constexpr int StepCost = 6;
constexpr int OpenShore = 5;      // from so many steps off every shore the sea is open
constexpr int ShorePenalty = 5;   // for each step nearer than that
constexpr int FrameDivisor = 6;   // a pole or the map's edge keeps ways off a sixth of the map's side
constexpr int FramePenalty = 24;  // the most it adds
constexpr int WindingCost = 24;   // the most the noise adds
constexpr int MostSideStep = StepCost + (OpenShore - 1) * ShorePenalty + FramePenalty + WindingCost;
constexpr int MostStep = MostSideStep * 7 / 5;

// The cells of each island, island by island.
std::vector<std::vector<int>> CellsOfIslands(const Islands& islands)
{
    std::vector<std::vector<int>> cells(islands.size.size());
    for (std::size_t island = 0; island < cells.size(); ++island)
        cells[island].reserve(static_cast<std::size_t>(islands.size[island]));
    for (int i = 0; i < static_cast<int>(islands.of.size()); ++i) {
        if (islands.of[i] >= 0)
            cells[islands.of[i]].push_back(i);
    }
    return cells;
}

// For every cell, the steps to the nearest arctic cell (more than the map's
// sides when it has none).
std::vector<int> StepsFromThePoles(const Seas& seas, int width, int height)
{
    std::vector<int> steps(seas.shore.size(), -1);
    std::vector<int> queue;
    for (int i = 0; i < width * height; ++i) {
        if (seas.body[i] == Seas::NoBody && seas.islands.of[i] < 0) {
            steps[i] = 0;
            queue.push_back(i);
        }
    }
    for (std::size_t head = 0; head < queue.size(); ++head) {
        ForEachNeighbour(width, height, queue[head], [&](int next) {
            if (steps[next] < 0) {
                steps[next] = steps[queue[head]] + 1;
                queue.push_back(next);
            }
        });
    }
    for (int& s : steps)
        s = s < 0 ? width + height : s;
    return steps;
}

}  // namespace

OpenSeaNearIslands::OpenSeaNearIslands(const Seas& seas, int width, int height)
    : seas_(seas), width_(width), height_(height), cells_(CellsOfIslands(seas.islands)), seenBy_(seas.shore.size(), -1),
      firstStep_(seas.navigable.size(), -1)
{}

std::vector<int> OpenSeaNearIslands::of(int island)
{
    const int search = ++searches_;
    std::vector<int> layer = cells_[island];
    for (int cell : layer)
        seenBy_[cell] = search;
    std::vector<int> found;
    std::vector<int> seasFound;
    for (int step = 1; !layer.empty(); ++step) {
        std::vector<int> next;
        for (int from : layer) {
            ForEachNeighbour(width_, height_, from, [&](int to) {
                const int body = seas_.body[to];
                if (seenBy_[to] == search || body == Seas::NoBody || !seas_.navigable[body])
                    return;
                seenBy_[to] = search;
                if (!seas_.isOpenSea(to)) {
                    next.push_back(to);
                } else if (firstStep_[body] < 0 || firstStep_[body] == step) {
                    if (firstStep_[body] < 0)
                        seasFound.push_back(body);
                    firstStep_[body] = step;
                    found.push_back(to);
                }
            });
        }
        // Beyond a sea's first open water, its coast leads nowhere new.
        std::erase_if(next, [&](int cell) { return firstStep_[seas_.body[cell]] >= 0; });
        layer.swap(next);
    }
    for (int body : seasFound)
        firstStep_[body] = -1;
    std::sort(found.begin(), found.end());
    return found;
}

SeaRouteFinder::SeaRouteFinder(const Seas& seas, int width, int height, const std::vector<std::int32_t>& winding)
    : width_(width), height_(height), cost_(seas.shore.size(), 0), distance_(seas.shore.size(), Unreached),
      parent_(seas.shore.size(), -1)
{
    const std::vector<int> pole = StepsFromThePoles(seas, width, height);
    const int reach = std::max(2, std::min(width, height) / FrameDivisor);
    open_.resize(cost_.size());
    for (int i = 0; i < static_cast<int>(cost_.size()); ++i) {
        open_[i] = seas.isOpenSea(i);
        const int nearShore = std::max(0, OpenShore - seas.shore[i]);
        const int frame = std::min({pole[i], i % width, width - 1 - i % width});
        const int nearFrame = std::max(0, reach - frame);
        cost_[i] = StepCost + nearShore * ShorePenalty + nearFrame * FramePenalty / reach
                   + static_cast<int>(std::int64_t{winding[i]} * WindingCost / (NoiseMax + 1));
    }
}

void SeaRouteFinder::forget()
{
    for (int cell : reached_) {
        distance_[cell] = Unreached;
        parent_[cell] = -1;
    }
    reached_.clear();
}

// Cheapest way first: a step costs at most MostStep, so the cells waiting
// to be reached fit in a ring of buckets by their distance (Dial's way).
void SeaRouteFinder::spread(const std::vector<int>& starts)
{
    std::vector<std::vector<int>>& ring = ring_;
    ring.resize(MostStep + 1);
    long long waiting = 0;
    for (int cell : starts) {
        if (distance_[cell] == 0)
            continue;
        if (distance_[cell] == Unreached)
            reached_.push_back(cell);
        distance_[cell] = 0;
        parent_[cell] = -1;
        ring[0].push_back(cell);
        ++waiting;
    }
    for (long long distance = 0; waiting > 0; ++distance) {
        // A step costs less than the ring's size, so no cell joins the
        // bucket of this distance while it is taken.
        std::vector<int>& bucket = ring[distance % ring.size()];
        waiting -= static_cast<long long>(bucket.size());
        for (int from : bucket) {
            if (distance_[from] != distance)
                continue;
            const int x = from % width_;
            const int y = from / width_;
            const bool fromEdge = x == 0 || x == width_ - 1;
            const auto step = [&](int to, int cost) {
                if (!open_[to] || distance + cost >= distance_[to] || (fromEdge && to % width_ == x))
                    return;
                if (distance_[to] == Unreached)
                    reached_.push_back(to);
                distance_[to] = distance + cost;
                parent_[to] = from;
                ring[distance_[to] % ring.size()].push_back(to);
                ++waiting;
            };
            ForEachNeighbour(width_, height_, from, [&](int to) { step(to, cost_[to]); });
            for (const auto& [dx, dy] : {std::pair{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}) {
                if (x + dx < 0 || y + dy < 0 || x + dx >= width_ || y + dy >= height_)
                    continue;
                if (open_[from + dx] || open_[from + dy * width_])
                    step(from + dy * width_ + dx, cost_[from + dy * width_ + dx] * 7 / 5);
            }
        }
        bucket.clear();
    }
}

int SeaRouteFinder::nearestOf(const std::vector<int>& cells) const
{
    int best = -1;
    for (int cell : cells) {
        if (reached(cell) && (best < 0 || distance_[cell] < distance_[best]))
            best = cell;
    }
    return best;
}

std::vector<int> SeaRouteFinder::wayTo(int cell) const
{
    std::vector<int> cells;
    for (; cell >= 0; cell = parent_[cell])
        cells.push_back(cell);
    std::reverse(cells.begin(), cells.end());
    return cells;
}

}  // namespace arvenna

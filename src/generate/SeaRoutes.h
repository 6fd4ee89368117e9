#pragma once

#include "Seas.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace arvenna {

// The open sea nearest an island's shores on each navigable sea that washes
// it: the first cells of open sea that the steps out from the island reach
// on that sea, all of them at that step.
class OpenSeaNearIslands {
public:
    OpenSeaNearIslands(const Seas& seas, int width, int height);

    // In map order.
    std::vector<int> of(int island);

private:
    const Seas& seas_;
    int width_;
    int height_;
    std::vector<std::vector<int>> cells_;  // of each island
    std::vector<int> seenBy_;              // the last search that reached the cell
    int searches_ = 0;
    std::vector<int> firstStep_;  // of each sea, the step that first reached its open water
};

// The cheapest ways over the open sea from a growing set of starts, each
// cell reached from the start nearest to it. A step costs more the nearer
// it comes to a shore, a pole or the map's left or right edge, and more
// where the `winding` noise is high, so that the ways keep to the middle of
// the water between the landmasses and bend as a line drawn by hand does,
// rather than one along the grid. Ways go side by side and across corners
// that a ship can pass on one side, and meet the map's left and right edges
// head on, never running along them.
class SeaRouteFinder {
public:
    SeaRouteFinder(const Seas& seas, int width, int height, const std::vector<std::int32_t>& winding);

    // Forgets every start and way found.
    void forget();
    // Adds cells of open sea to start from and finds the cells that now lie
    // nearer a start than before, in time in proportion to those cells.
    void spread(const std::vector<int>& starts);

    bool reached(int cell) const { return distance_[cell] != Unreached; }
    // The cells reached, in the order they were first reached.
    const std::vector<int>& reachedCells() const { return reached_; }
    long long distanceTo(int cell) const { return distance_[cell]; }
    // Of the cells, the one nearest a start, or -1 when none is reached.
    int nearestOf(const std::vector<int>& cells) const;
    // The cells of the way from the nearest start to `cell`.
    std::vector<int> wayTo(int cell) const;

private:
    static constexpr long long Unreached = std::numeric_limits<long long>::max();

    int width_;
    int height_;
    std::vector<std::uint8_t> open_;  // whether each cell is open sea
    std::vector<int> cost_;           // of a step onto each cell
    std::vector<long long> distance_;
    std::vector<int> parent_;
    std::vector<int> reached_;
    std::vector<std::vector<int>> ring_;  // the cells waiting, by their distance round a ring
};

}  // namespace arvenna

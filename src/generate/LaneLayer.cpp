#include "LaneLayer.h"

#include "DrawnLines.h"

#include "core/CellNeighbours.h"

#include <algorithm>
#include <cstdlib>

namespace arvenna {

namespace {

// A lane runs one cell and two cells wide in turn, in stretches of so many
// cells; two only where the sea is this open.
constexpr int ShortestStretch = 6;
constexpr int LongestStretch = 18;
constexpr int BroadShore = 3;
// So many cells of a route may lie on or next to the lanes laid before, or
// next to its own images (a junction, a crossing); more run along them.
constexpr int MostCellsBeside = 6;

}  // namespace

LaneLayer::LaneLayer(const Seas& seas, int width, int height, const SymmetryGroup& symmetry)
    : seas_(seas), width_(width), height_(height), symmetry_(symmetry), lane_(seas.shore.size(), 0),
      trial_(seas.shore.size(), 0), bodyHasLane_(seas.navigable.size(), 0)
{}

std::vector<int> LaneLayer::laidSoFar() const
{
    std::vector<int> cells;
    for (int i = 0; i < static_cast<int>(lane_.size()); ++i) {
        if (lane_[i])
            cells.push_back(i);
    }
    return cells;
}

std::vector<int> LaneLayer::upToItsImages(const std::vector<int>& route)
{
    std::vector<int> part;
    for (int cell : route) {
        part.push_back(cell);
        trial_[cell] = 1;
        bool meets = false;
        for (int move = 1; move < symmetry_.order() && !meets; ++move) {
            const int image = symmetry_.image(move, cell);
            meets = trial_[image] != 0;
            ForEachNeighbour(width_, height_, image, [&](int near) { meets = meets || trial_[near] != 0; });
        }
        if (meets)
            break;
    }
    for (int cell : part)
        trial_[cell] = 0;
    return part;
}

bool LaneLayer::lay(const std::vector<int>& route, Random& random)
{
    const std::vector<int> line = DrawnRoute(route, width_, height_, seas_, random);
    return place(withBroadStretches(line, random), true) || place(line, true);
}

void LaneLayer::layAtLeastItsStart(const std::vector<int>& route, Random& random)
{
    std::vector<int> line = DrawnRoute(route, width_, height_, seas_, random);
    while (line.size() > 1 && !place(line, false))
        line.resize(line.size() / 2);
    if (line.size() == 1)
        place(line, false);
}

// The line with, in every other stretch, the cells beside it across its way
// where the sea is open: below a line that runs along the rows, or to its
// right; or, on the other side, above or to the left.
std::vector<int> LaneLayer::withBroadStretches(const std::vector<int>& line, Random& random) const
{
    const int side = random.below(2) == 0 ? -1 : 1;
    const auto stretch = [&] {
        return ShortestStretch + static_cast<int>(random.below(LongestStretch - ShortestStretch + 1));
    };
    bool broad = random.below(2) == 0;
    int stretchEnd = stretch();
    std::vector<int> cells = line;
    const int n = static_cast<int>(line.size());
    for (int k = 0; k < n; ++k) {
        if (k == stretchEnd) {
            broad = !broad;
            stretchEnd += stretch();
        }
        const int cell = line[k];
        if (!broad || seas_.shore[cell] < BroadShore)
            continue;
        const int a = line[std::max(0, k - 2)];
        const int b = line[std::min(n - 1, k + 2)];
        const bool alongRows = std::abs(b % width_ - a % width_) >= std::abs(b / width_ - a / width_);
        const int x = cell % width_ + (alongRows ? 0 : side);
        const int y = cell / width_ + (alongRows ? side : 0);
        if (x >= 0 && y >= 0 && x < width_ && y < height_ && seas_.isOpenSea(y * width_ + x))
            cells.push_back(y * width_ + x);
    }
    return cells;
}

// Whether every cell of the 3 x 3 square whose top-left cell is (x, y) is a
// lane or being tried as one.
bool LaneLayer::fullSquare(int x, int y) const
{
    if (x < 0 || y < 0 || x + 2 >= width_ || y + 2 >= height_)
        return false;
    for (int dy = 0; dy < 3; ++dy) {
        for (int dx = 0; dx < 3; ++dx) {
            const int cell = (y + dy) * width_ + x + dx;
            if (!lane_[cell] && !trial_[cell])
                return false;
        }
    }
    return true;
}

bool LaneLayer::place(const std::vector<int>& cells, bool keepApart)
{
    std::vector<int> tried;
    for (int move = 0; move < symmetry_.order(); ++move) {
        for (int cell : cells) {
            const int image = symmetry_.image(move, cell);
            if (!trial_[image]) {
                trial_[image] = move == 0 ? 1 : 2;
                tried.push_back(image);
            }
        }
    }
    int beside = 0;
    bool fits = true;
    for (int cell : tried) {
        const int x = cell % width_;
        const int y = cell / width_;
        for (int dy = -2; dy <= 0 && fits; ++dy) {
            for (int dx = -2; dx <= 0 && fits; ++dx)
                fits = !fullSquare(x + dx, y + dy);
        }
        if (!keepApart)
            continue;
        if (lane_[cell]) {
            ++beside;
            continue;
        }
        const bool own = trial_[cell] == 1;
        bool near = false;
        ForEachNeighbour(width_, height_, cell,
                         [&](int next) { near = near || lane_[next] || (own && trial_[next] == 2); });
        beside += near;
    }
    fits = fits && beside <= MostCellsBeside * symmetry_.order();
    if (fits)
        laidNow_.clear();
    for (int cell : tried) {
        trial_[cell] = 0;
        if (fits) {
            lane_[cell] = 1;
            laidNow_.push_back(cell);
            bodyHasLane_[seas_.body[cell]] = 1;
            any_ = true;
        }
    }
    return fits;
}

}  // namespace arvenna

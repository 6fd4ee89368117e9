#include "DrawnLines.h"

#include "core/CellNeighbours.h"

#include <algorithm>
#include <cstdlib>

namespace arvenna {

namespace {

// A route is drawn again through the mean of the cells up to this far along
// it, so many times: corners round off and stairs even out into slopes.
constexpr int SmoothingReach = 2;
constexpr int SmoothingRounds = 2;
// A drawn line wavers across its way by up to so many cells, in waves of
// about so many cells along it, and less in so many cells from each end.
constexpr int WaveCells = 3;
constexpr int WaveLength = 12;
constexpr int WaveTaper = 6;

// A line through the map, its points in 256ths of a cell.
struct Line {
    static constexpr int Scale = 256;
    std::vector<long long> x;
    std::vector<long long> y;

    Line(const std::vector<int>& cells, int width) : x(cells.size()), y(cells.size())
    {
        for (std::size_t k = 0; k < cells.size(); ++k) {
            x[k] = static_cast<long long>(cells[k] % width) * Scale;
            y[k] = static_cast<long long>(cells[k] / width) * Scale;
        }
    }
    int size() const { return static_cast<int>(x.size()); }
    int cellAt(int k, int width, int height) const { return CellOf(x[k], y[k], width, height); }

    // The cell a point lies in, or -1 off a width x height map.
    static int CellOf(long long x, long long y, int width, int height)
    {
        const long long column = (x + Scale / 2) / Scale;
        const long long row = (y + Scale / 2) / Scale;
        if (x < 0 || y < 0 || column >= width || row >= height)
            return -1;
        return static_cast<int>(row * width + column);
    }
};

// A line drawn by hand wavers: each point moves across the line's way by a
// smooth wave along it, less where the open sea is too narrow for the whole
// of it, none at the ends.
void Waver(Line& line, int width, int height, const Seas& seas, Random& random)
{
    const int n = line.size();
    // The wave swings to each side in turn, by half of WaveCells to all of
    // it; a short line swings once or twice, a long one every WaveLength cells.
    const int length = std::clamp(n / 3, 2, WaveLength);
    std::vector<long long> wave(static_cast<std::size_t>(n / length + 2));
    long long sign = random.below(2) == 0 ? -1 : 1;
    for (long long& value : wave) {
        value = sign * (WaveCells * Line::Scale / 2 + random.below(WaveCells * Line::Scale / 2 + 1));
        sign = -sign;
    }
    const Line straight = line;
    for (int k = 1; k + 1 < n; ++k) {
        const int t = k % length;
        // Smoothstep between the wave's values at the points around.
        const long long ease = static_cast<long long>(t) * t * (3 * length - 2 * t);
        const long long cube = static_cast<long long>(length) * length * length;
        long long offset = wave[k / length] + (wave[k / length + 1] - wave[k / length]) * ease / cube;
        const int taper = std::clamp(n / 4, 1, WaveTaper);
        offset = offset * std::min({k, n - 1 - k, taper}) / taper;
        const int a = std::max(0, k - WaveTaper / 2);
        const int b = std::min(n - 1, k + WaveTaper / 2);
        const long long dx = straight.x[b] - straight.x[a];
        const long long dy = straight.y[b] - straight.y[a];
        const long long span = std::max({std::abs(dx), std::abs(dy), 1LL});
        // Where the sea is too narrow on one side, the line swings to the other.
        line.x[k] = straight.x[k];
        line.y[k] = straight.y[k];
        for (long long swing : {offset, -offset, offset / 2, -offset / 2}) {
            const long long x = straight.x[k] - dy * swing / span;
            const long long y = straight.y[k] + dx * swing / span;
            const int cell = Line::CellOf(x, y, width, height);
            if (cell >= 0 && seas.isOpenSea(cell)) {
                line.x[k] = x;
                line.y[k] = y;
                break;
            }
        }
    }
}

// Each point moved to the mean of the points up to `reach` along the line
// each way, so many times; the window narrows towards the ends, which stay
// where they are.
void Smooth(Line& line, int reach)
{
    const int n = line.size();
    std::vector<long long> sumX(n + 1), sumY(n + 1);
    for (int round = 0; round < SmoothingRounds && reach > 0; ++round) {
        for (int k = 0; k < n; ++k) {
            sumX[k + 1] = sumX[k] + line.x[k];
            sumY[k + 1] = sumY[k] + line.y[k];
        }
        for (int k = 0; k < n; ++k) {
            const int r = std::min({reach, k, n - 1 - k});
            const long long count = 2 * r + 1;
            line.x[k] = (sumX[k + r + 1] - sumX[k - r]) / count;
            line.y[k] = (sumY[k + r + 1] - sumY[k - r]) / count;
        }
    }
}

// The cells of the shortest way side by side over open sea from `from` to
// `to`, both ends included, inside the rectangle around them widened by
// `margin` cells; empty when there is none.
std::vector<int> ShortWay(int from, int to, int margin, int width, int height, const Seas& seas)
{
    const int left = std::max(0, std::min(from % width, to % width) - margin);
    const int top = std::max(0, std::min(from / width, to / width) - margin);
    const int right = std::min(width - 1, std::max(from % width, to % width) + margin);
    const int bottom = std::min(height - 1, std::max(from / width, to / width) + margin);
    const int boxWidth = right - left + 1;
    const auto inBox = [&](int cell) { return (cell / width - top) * boxWidth + (cell % width - left); };
    std::vector<int> parent(static_cast<std::size_t>(boxWidth) * (bottom - top + 1), -2);
    std::vector<int> queue = {from};
    parent[inBox(from)] = -1;
    for (std::size_t head = 0; head < queue.size() && parent[inBox(to)] == -2; ++head) {
        const int cell = queue[head];
        ForEachNeighbour(width, height, cell, [&](int next) {
            const int x = next % width;
            const int y = next / width;
            if (x < left || x > right || y < top || y > bottom || parent[inBox(next)] != -2 || !seas.isOpenSea(next))
                return;
            parent[inBox(next)] = cell;
            queue.push_back(next);
        });
    }
    std::vector<int> way;
    if (parent[inBox(to)] == -2)
        return way;
    for (int cell = to; cell >= 0; cell = parent[inBox(cell)])
        way.push_back(cell);
    std::reverse(way.begin(), way.end());
    return way;
}

// The cells of the line from its first point to its last, a step at a time
// side by side, round the corners that leave the open sea. Empty when a
// point of the line, or the way to it, lies off the open sea.
std::vector<int> Walk(const Line& line, int width, int height, const Seas& seas)
{
    std::vector<int> cells = {line.cellAt(0, width, height)};
    for (int k = 1; k < line.size(); ++k) {
        const int target = line.cellAt(k, width, height);
        if (target < 0)
            return {};
        if (target == cells.back())
            continue;
        const std::vector<int> way = ShortWay(cells.back(), target, 1, width, height, seas);
        if (way.empty())
            return {};
        for (std::size_t step = 1; step < way.size(); ++step) {
            // A step straight back takes the last one away.
            if (cells.size() >= 2 && cells[cells.size() - 2] == way[step])
                cells.pop_back();
            else
                cells.push_back(way[step]);
        }
    }
    return cells;
}

}  // namespace

std::vector<int> DrawnRoute(const std::vector<int>& route, int width, int height, const Seas& seas, Random& random)
{
    Line wavering(route, width);
    Waver(wavering, width, height, seas, random);
    for (const Line& start : {wavering, Line(route, width)}) {
        for (int reach = SmoothingReach; reach >= 0; --reach) {
            Line line = start;
            Smooth(line, reach);
            std::vector<int> cells = Walk(line, width, height, seas);
            if (!cells.empty())
                return cells;
        }
    }
    return route;
}

}  // namespace arvenna

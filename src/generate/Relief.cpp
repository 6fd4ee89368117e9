#include "Relief.h"

#include "Islands.h"
#include "Levels.h"
#include "Random.h"
#include "ValueNoise.h"
#include "WaterDistance.h"

#include <algorithm>

namespace arvenna {

namespace {

// Thousandths of the land under mountains and of the land in groups of
// hills away from them.
constexpr int MountainShare = 50;
constexpr int HillGroupShare = 45;
// Thousandths of the cells where the flanks of a range carry hills, and how
// far the hills reach from the mountains there, in steps of ChamferStep to
// a cell: at least FlankBase, up to FlankSpread more.
constexpr int FlankShare = 550;
constexpr int ChamferStep = 3;
constexpr int ChamferDiagonal = 4;
constexpr int FlankBase = 2 * ChamferStep;
constexpr int FlankSpread = 2 * ChamferStep + 1;
// Ranges rise above this share (of NoiseMax) of their island's height above the sea.
constexpr int RangeRise = NoiseMax / 4;
// At most this many thousandths of the ground where ranges may rise lie on their ridge lines.
constexpr int MostRidgeShare = 250;
// The shoulders of a ridge: the ridge's share of its ground, in percent, that a range widens onto.
constexpr int ShoulderShare = 170;
// Fewer mountains together are no range.
constexpr int SmallestRange = 3;
// A rock in the sea carries no mountains: the cells an island needs for a range.
constexpr int SmallestRangeIsland = 24;
// Thousandths of the cells in the belts where ranges may rise.
constexpr int BeltShare = 550;

struct CellXY {
    int x;
    int y;
};

bool HasRelief(const Tile& tile)
{
    return tile.hills && !IsOpenWater(tile);
}

bool IsHills(const Tile& tile)
{
    return HasRelief(tile) && !tile.major;
}

// Whether the cell lies in a square of 2 x 2 cells that all carry relief.
bool InReliefBlock(const std::vector<std::uint8_t>& relief, int width, int height, int x, int y)
{
    const auto at = [&](int cx, int cy) {
        return cx >= 0 && cy >= 0 && cx < width && cy < height && relief[cy * width + cx] != 0;
    };
    for (int dy = -1; dy <= 0; ++dy) {
        for (int dx = -1; dx <= 0; ++dx) {
            if (at(x + dx, y + dy) && at(x + dx + 1, y + dy) && at(x + dx, y + dy + 1) && at(x + dx + 1, y + dy + 1))
                return true;
        }
    }
    return false;
}

// How many of the eight cells around carry relief.
int ReliefAround(const std::vector<std::uint8_t>& relief, int width, int height, int x, int y)
{
    int count = 0;
    for (int cy = std::max(0, y - 1); cy <= std::min(height - 1, y + 1); ++cy) {
        for (int cx = std::max(0, x - 1); cx <= std::min(width - 1, x + 1); ++cx)
            count += (cx != x || cy != y) && relief[cy * width + cx] != 0;
    }
    return count;
}

// Mountains beside a range's ridge line where the ridge is still high
// (`shoulder` or more) join it; then groups of fewer than SmallestRange
// mountains (joined side by side or corner to corner) are no range.
std::vector<std::uint8_t> WidenRanges(const std::vector<std::uint8_t>& mountain,
                                      const std::vector<std::int32_t>& ridges,
                                      const std::vector<std::uint8_t>& rangeGround, int shoulder, int width, int height)
{
    std::vector<std::uint8_t> wide = mountain;
    for (int i = 0; i < width * height; ++i) {
        if (!mountain[i] && rangeGround[i] && ridges[i] >= shoulder) {
            bool beside = false;
            ForEachNeighbour(width, height, i, [&](int near) { beside = beside || mountain[near]; });
            wide[i] = beside;
        }
    }
    std::vector<std::uint8_t> seen(wide.size(), 0);
    std::vector<int> group;
    for (int start = 0; start < width * height; ++start) {
        if (!wide[start] || seen[start])
            continue;
        group.assign(1, start);
        seen[start] = 1;
        for (std::size_t head = 0; head < group.size(); ++head) {
            const int cell = group[head];
            AnyWithin(width, height, cell, 1, [&](int near) {
                if (wide[near] && !seen[near]) {
                    seen[near] = 1;
                    group.push_back(near);
                }
                return false;
            });
        }
        if (static_cast<int>(group.size()) < SmallestRange) {
            for (int cell : group)
                wide[cell] = 0;
        }
    }
    return wide;
}

// For every cell, the distance to the nearest marked cell in steps of
// ChamferStep along a row or column and ChamferDiagonal across (close to a
// straight line, and the same under any mirror or quarter turn), counted up
// to `reach` cells; farther cells get a larger value.
std::vector<int> ChamferDistance(const std::vector<std::uint8_t>& marked, int width, int height, int reach)
{
    const int far = (reach + 1) * ChamferStep;
    std::vector<int> distance(marked.size());
    for (std::size_t i = 0; i < marked.size(); ++i)
        distance[i] = marked[i] ? 0 : far;
    const auto relax = [&](int x, int y, int dx, int dy, int step) {
        const int nx = x + dx;
        const int ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= width || ny >= height)
            return;
        int& d = distance[static_cast<std::size_t>(y) * width + x];
        d = std::min(d, distance[static_cast<std::size_t>(ny) * width + nx] + step);
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            relax(x, y, -1, 0, ChamferStep);
            relax(x, y, -1, -1, ChamferDiagonal);
            relax(x, y, 0, -1, ChamferStep);
            relax(x, y, 1, -1, ChamferDiagonal);
        }
    }
    for (int y = height - 1; y >= 0; --y) {
        for (int x = width - 1; x >= 0; --x) {
            relax(x, y, 1, 0, ChamferStep);
            relax(x, y, 1, 1, ChamferDiagonal);
            relax(x, y, 0, 1, ChamferStep);
            relax(x, y, -1, 1, ChamferDiagonal);
        }
    }
    return distance;
}

// The cells of land without relief and of water that join the poles or
// the map's edge without crossing relief: where the lowland is open.
std::vector<std::uint8_t> OpenGround(const MapGrid& grid)
{
    return JoinedToTheEdge(grid, [](const Tile& tile) { return !HasRelief(tile); });
}

// Marks the cells of every straight line of lone hills longer than the
// longest allowed, along the rows or along the columns.
void MarkLongLines(const MapGrid& grid, bool alongRows, std::vector<std::uint8_t>& marked)
{
    const int lines = alongRows ? grid.height() : grid.width();
    const int length = alongRows ? grid.width() : grid.height();
    const auto cellAt = [&](int line, int along) { return alongRows ? CellXY{along, line} : CellXY{line, along}; };
    const auto reliefAt = [&](int x, int y) { return grid.contains(x, y) && HasRelief(grid.at(x, y)); };
    for (int line = 0; line < lines; ++line) {
        int runStart = 0;
        for (int along = 0; along <= length; ++along) {
            bool lone = false;
            if (along < length) {
                const auto [x, y] = cellAt(line, along);
                const int acrossX = alongRows ? 0 : 1;
                const int acrossY = alongRows ? 1 : 0;
                lone = IsHills(grid.at(x, y)) && !reliefAt(x - acrossX, y - acrossY)
                       && !reliefAt(x + acrossX, y + acrossY);
            }
            if (lone)
                continue;
            if (along - runStart > LongestHillLine) {
                for (int k = runStart; k < along; ++k) {
                    const auto [x, y] = cellAt(line, k);
                    marked[static_cast<std::size_t>(y) * grid.width() + x] = 1;
                }
            }
            runStart = along + 1;
        }
    }
}

}  // namespace

void RaiseRelief(MapGrid& grid, const Landmass& landmass, std::uint64_t seed, const SymmetryGroup& symmetry)
{
    const int width = grid.width();
    const int height = grid.height();
    const int scale = ContinentScale(width, height);
    Random random(seed);
    // Ranges follow the ridge lines of one field; hills gather beside them
    // where a second field is high, so that a range has hills along some
    // stretches of its flanks and open ground along others; a third field
    // raises groups of hills away from the ranges.
    std::vector<std::int32_t> ridges =
        FractalNoise(width, height, random.fork(), std::max(8, scale / 2), std::max(3, scale / 4));
    MakeRidged(ridges);
    std::vector<std::int32_t> flanks = FractalNoise(width, height, random.fork(), std::max(4, scale / 5));
    std::vector<std::int32_t> groups = FractalNoise(width, height, random.fork(), std::max(4, scale / 6));
    // Belts where ranges may rise: a range is a stretch of a ridge line, not
    // the whole web of them.
    std::vector<std::int32_t> belts =
        FractalNoise(width, height, random.fork(), std::max(8, scale / 2), std::max(4, scale / 6));
    for (std::vector<std::int32_t>* field : {&ridges, &flanks, &groups, &belts})
        symmetry.average(*field);

    // Every island has its own high ground: ranges rise on each, not only on the highest.
    const int sea = landmass.seaLevel;
    const Islands islands = FindIslands(grid);
    std::vector<std::int32_t> peak(islands.size.size(), sea + 1);
    for (std::size_t i = 0; i < ridges.size(); ++i) {
        if (const int island = islands.of[i]; island >= 0)
            peak[island] = std::max(peak[island], landmass.elevation[i]);
    }
    Tile* cells = grid.cells().data();
    // Ranges rise along the ridge lines inside the belts, on ground above
    // the island's coastal plain and on islands large enough to hold one.
    std::vector<std::uint8_t> land(ridges.size(), 0);
    std::vector<std::uint8_t> rangeGround(ridges.size(), 0);
    std::vector<std::int32_t> groupScore(ridges.size(), 0);
    const std::vector<std::uint8_t> all(ridges.size(), 1);
    const int beltLevel = LevelReachedBy(belts, all, BeltShare);
    long long landCells = 0, rangeCells = 0;
    for (std::size_t i = 0; i < ridges.size(); ++i) {
        if (!IsLand(cells[i]))
            continue;
        land[i] = 1;
        ++landCells;
        const int island = islands.of[i];
        const std::int64_t rise =
            static_cast<std::int64_t>(std::max(0, landmass.elevation[i] - sea)) * NoiseMax / (peak[island] - sea);
        rangeGround[i] = belts[i] >= beltLevel && rise >= RangeRise && islands.size[island] >= SmallestRangeIsland;
        rangeCells += rangeGround[i];
        groupScore[i] = static_cast<std::int32_t>((2 * groups[i] + rise) / 3);
    }
    // The ridge lines as wide as it takes for mountains to cover their share of the land.
    const int ridgeShare =
        static_cast<int>(std::min<long long>(MostRidgeShare, MountainShare * landCells / std::max(1LL, rangeCells)));
    const int mountainLevel = LevelReachedBy(ridges, rangeGround, ridgeShare);
    const int flankLevel = LevelReachedBy(flanks, all, FlankShare);
    const int groupLevel = LevelReachedBy(groupScore, land, HillGroupShare);
    std::vector<std::uint8_t> mountain(ridges.size(), 0);
    for (std::size_t i = 0; i < ridges.size(); ++i)
        mountain[i] = rangeGround[i] && ridges[i] >= mountainLevel;
    // A range widens where its ridge runs broad; a lone peak or two is a hill.
    const int shoulderLevel = LevelReachedBy(ridges, rangeGround, ridgeShare * ShoulderShare / 100);
    const std::vector<std::uint8_t> peaks = mountain;
    mountain = WidenRanges(mountain, ridges, rangeGround, shoulderLevel, width, height);
    // The flanks carry hills out to a width the flank field sets: none where
    // it is low, a band of two to four cells where it is high.
    const std::vector<int> away = ChamferDistance(mountain, width, height, (FlankBase + FlankSpread) / ChamferStep + 1);
    std::vector<std::uint8_t> relief(ridges.size(), 0);
    for (std::size_t i = 0; i < ridges.size(); ++i) {
        if (!land[i])
            continue;
        const int flankWidth = flanks[i] < flankLevel
                                   ? 0
                                   : FlankBase + (flanks[i] - flankLevel) * FlankSpread / (NoiseMax - flankLevel + 1);
        relief[i] = mountain[i] || peaks[i] || away[i] <= flankWidth || groupScore[i] >= groupLevel;
    }
    // Hills stay where they fill a block of relief, so that a thin line of
    // high ground leaves no fence; then hollows in the hills fill up.
    std::vector<std::uint8_t> kept(relief.size(), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int i = y * width + x;
            kept[i] = mountain[i] || (relief[i] && InReliefBlock(relief, width, height, x, y));
        }
    }
    std::vector<std::uint8_t> filled(relief.size(), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int i = y * width + x;
            filled[i] = land[i] && !kept[i] && relief[i] && ReliefAround(kept, width, height, x, y) >= 5;
        }
    }
    for (std::size_t i = 0; i < relief.size(); ++i) {
        if (kept[i] || filled[i]) {
            cells[i].hills = true;
            cells[i].major = mountain[i] ? 1 : 0;
        }
    }
    OpenEnclosedRanges(grid, symmetry);
    BreakHillLines(grid);
}

void OpenEnclosedRanges(MapGrid& grid, const SymmetryGroup& symmetry)
{
    const int width = grid.width();
    const int height = grid.height();
    const int count = width * height;
    Tile* cells = grid.cells().data();
    const auto relief = [&](int i) { return HasRelief(cells[i]); };
    const auto isMountain = [&](int i) { return HasRelief(cells[i]) && cells[i].major; };
    std::vector<std::uint8_t> open = OpenGround(grid);
    std::vector<int> group(count, -1);
    std::vector<int> queue;
    std::vector<int> from(count, -1);
    for (int start = 0; start < count; ++start) {
        if (!isMountain(start) || group[start] >= 0)
            continue;
        // The mountain group of `start`, and whether open ground reaches it.
        queue.assign(1, start);
        group[start] = start;
        bool reached = false;
        for (std::size_t head = 0; head < queue.size(); ++head) {
            ForEachNeighbour(width, height, queue[head], [&](int near) {
                reached = reached || open[near];
                if (isMountain(near) && group[near] < 0) {
                    group[near] = start;
                    queue.push_back(near);
                }
            });
        }
        if (reached)
            continue;
        // The fewest hills between the group and open ground: take them away
        // (and their images), so that the lowland runs up to the mountains.
        std::vector<int> front;
        std::fill(from.begin(), from.end(), -1);
        for (int cell : queue)
            from[cell] = cell;
        front = queue;
        int gap = -1;
        for (std::size_t head = 0; head < front.size() && gap < 0; ++head) {
            ForEachNeighbour(width, height, front[head], [&](int near) {
                if (gap >= 0 || from[near] >= 0 || isMountain(near))
                    return;
                from[near] = front[head];
                if (open[near])
                    gap = near;
                else
                    front.push_back(near);
            });
        }
        for (int cell = gap >= 0 ? from[gap] : -1; cell >= 0 && !isMountain(cell); cell = from[cell]) {
            for (int move = 0; move < symmetry.order(); ++move) {
                const int image = symmetry.image(move, cell);
                if (relief(image))
                    cells[image].hills = false;
            }
        }
        open = OpenGround(grid);
    }
}

void BreakHillLines(MapGrid& grid)
{
    std::vector<std::uint8_t> marked(grid.cells().size(), 0);
    // Taking a line away can leave a hill beside it lone across another line: repeat until none is left.
    for (bool changed = true; changed;) {
        std::fill(marked.begin(), marked.end(), 0);
        MarkLongLines(grid, true, marked);
        MarkLongLines(grid, false, marked);
        changed = false;
        for (std::size_t i = 0; i < marked.size(); ++i) {
            if (marked[i]) {
                grid.cells()[i].hills = false;
                changed = true;
            }
        }
    }
}

}  // namespace arvenna

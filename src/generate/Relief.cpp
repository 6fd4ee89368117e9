#include "Relief.h"

#include "Levels.h"
#include "ValueNoise.h"

#include <algorithm>

namespace arvenna {

namespace {

// Thousandths of the land under mountains, under high ground that carries
// hills, and under the lower ground that carries hills near mountains.
constexpr int MountainShare = 55;
constexpr int HillShare = 130;
constexpr int FoothillShare = 300;
// How far from a mountain foothills reach, in cells each way.
constexpr int FoothillReach = 2;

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

// Whether a mountain lies within the foothills' reach.
bool NearMountain(const std::vector<std::uint8_t>& mountain, int width, int height, int x, int y)
{
    for (int cy = std::max(0, y - FoothillReach); cy <= std::min(height - 1, y + FoothillReach); ++cy) {
        for (int cx = std::max(0, x - FoothillReach); cx <= std::min(width - 1, x + FoothillReach); ++cx) {
            if (mountain[cy * width + cx])
                return true;
        }
    }
    return false;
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
    std::vector<std::int32_t> ridges =
        FractalNoise(width, height, seed, std::max(8, ContinentScale(width, height) / 2));
    MakeRidged(ridges);
    symmetry.average(ridges);

    const int sea = landmass.seaLevel;
    const int peak = std::max(sea + 1, *std::max_element(landmass.elevation.begin(), landmass.elevation.end()));
    Tile* cells = grid.cells().data();
    // Mountains follow the ridge lines on high ground; hills the high ground
    // more than the lines, so that they spread in broad clusters.
    std::vector<std::int32_t> peakScore(ridges.size(), 0);
    std::vector<std::int32_t> hillScore(ridges.size(), 0);
    std::vector<std::uint8_t> land(ridges.size(), 0);
    for (std::size_t i = 0; i < ridges.size(); ++i) {
        if (!IsLand(cells[i]))
            continue;
        land[i] = 1;
        const std::int64_t rise = static_cast<std::int64_t>(landmass.elevation[i] - sea) * NoiseMax / (peak - sea);
        peakScore[i] = static_cast<std::int32_t>((rise + 2 * ridges[i]) / 3);
        hillScore[i] = static_cast<std::int32_t>((2 * rise + ridges[i]) / 3);
    }
    const int mountainLevel = LevelReachedBy(peakScore, land, MountainShare);
    const int hillLevel = LevelReachedBy(hillScore, land, HillShare);
    const int footLevel = LevelReachedBy(hillScore, land, FoothillShare);
    std::vector<std::uint8_t> mountain(ridges.size(), 0);
    std::vector<std::uint8_t> relief(ridges.size(), 0);
    for (std::size_t i = 0; i < ridges.size(); ++i)
        mountain[i] = land[i] && peakScore[i] >= mountainLevel;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int i = y * width + x;
            relief[i] = mountain[i]
                        || (land[i]
                            && (hillScore[i] >= hillLevel
                                || (hillScore[i] >= footLevel && NearMountain(mountain, width, height, x, y))));
        }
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
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int i = y * width + x;
            if (land[i] && !kept[i] && hillScore[i] >= footLevel && ReliefAround(kept, width, height, x, y) >= 5)
                relief[i] = 2;
        }
    }
    for (std::size_t i = 0; i < relief.size(); ++i) {
        if (kept[i] || relief[i] == 2) {
            cells[i].hills = true;
            cells[i].major = mountain[i] ? 1 : 0;
        }
    }
    BreakHillLines(grid);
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

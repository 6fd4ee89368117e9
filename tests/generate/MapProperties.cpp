/*
 * Measures a generated map for the generator's tests through two building blocks: a breadth-first
 * flood fill over side-by-side neighbours and a row-and-column run counter. Rivers, islands,
 * mountain groups and the open lowland are gathered as regions; straight hills and rivers are
 * measured as runs. Each exported check builds its own seen buffers, so calls share no state and
 * may come in any order. The fairness check reads the generator's own fairness report and compares
 * it with the villages and land it counts.
 */
#include "MapProperties.h"

#include "analysis/WholeMapCheck.h"
#include "view/CellLook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace arvenna::testing {

namespace {

// Four steps with no diagonals, so regions join only side by side.
constexpr std::array<std::pair<int, int>, 4> Steps = {{{0, -1}, {-1, 0}, {0, 1}, {1, 0}}};

// Calls visit(x, y) for the four neighbours of (x, y) on the map.
template <typename Visit> void ForNeighbours(const MapGrid& grid, int x, int y, Visit visit)
{
    for (auto [dx, dy] : Steps) {
        if (grid.contains(x + dx, y + dy))
            visit(x + dx, y + dy);
    }
}

// The cells joined side by side to (x, y) through cells that `joins` accepts,
// (x, y) first; marks them in `seen`.
template <typename Joins>
std::vector<QPoint> Region(const MapGrid& grid, int x, int y, std::vector<char>& seen, Joins joins)
{
    std::vector<QPoint> region = {QPoint(x, y)};
    // The start cell is taken and marked whether or not `joins` accepts it; cells are marked as
    // they are queued, so none is queued twice, and marks left in the caller's `seen` let a later
    // fill skip cells already claimed.
    seen[y * grid.width() + x] = 1;
    for (std::size_t head = 0; head < region.size(); ++head) {
        ForNeighbours(grid, region[head].x(), region[head].y(), [&](int nx, int ny) {
            if (joins(grid.at(nx, ny)) && !seen[ny * grid.width() + nx]) {
                seen[ny * grid.width() + nx] = 1;
                region.push_back(QPoint(nx, ny));
            }
        });
    }
    return region;
}

bool IsRiver(const Tile& tile)
{
    return tile.river;
}

// Hills on water do not count as relief, so lowland and relief fills treat such cells as lowland.
bool HasRelief(const Tile& tile)
{
    return tile.hills && IsLand(tile);
}

// Cells off the map count as flat, so a hill on the edge has no relief beyond it.
bool HasRelief(const MapGrid& grid, int x, int y)
{
    return grid.contains(x, y) && HasRelief(grid.at(x, y));
}

bool IsMountain(const Tile& tile)
{
    return HasRelief(tile) && tile.major;
}

// The longest run of cells along a row or a column for which
// counts(x, y, alongRows) holds.
template <typename Counts> int LongestLine(const MapGrid& grid, Counts counts)
{
    int longest = 0;
    for (bool rows : {true, false}) {
        const int lines = rows ? grid.height() : grid.width();
        const int length = rows ? grid.width() : grid.height();
        for (int line = 0; line < lines; ++line) {
            int run = 0;
            for (int along = 0; along < length; ++along) {
                // Any cell that fails resets the run; a row of hit, hit, miss, hit gives runs 1,
                // 2, 0, 1 and a longest of 2.
                run = counts(rows ? along : line, rows ? line : along, rows) ? run + 1 : 0;
                longest = std::max(longest, run);
            }
        }
    }
    return longest;
}

// The cells of the island that holds the cell.
int IslandSize(const MapGrid& grid, int cell)
{
    std::vector<char> seen(grid.cells().size(), 0);
    // The flat index is split as x = cell % width, y = cell / width; with width 10, cell 23 is (3,
    // 2). A fresh `seen` means each call fills the whole island again.
    return static_cast<int>(Region(grid, cell % grid.width(), cell / grid.width(), seen, IsLand).size());
}

}  // namespace

TerrainCatalog NamedTribes()
{
    TerrainCatalog catalog;
    // Tribes are numbered from 1; entry 0 keeps no name.
    for (int t = 1; t <= TribeCount; ++t)
        catalog.tribes[t].name = QStringLiteral("Tribe%1").arg(t);
    return catalog;
}

std::string ProblemLines(const std::vector<MapProblem>& problems)
{
    std::string lines;
    for (const MapProblem& problem : problems)
        lines += ProblemText(problem).toStdString() + '\n';
    return lines;
}

void ExpectPassesTheCheck(const GeneratedMap& map)
{
    const std::vector<MapProblem> problems = CheckWholeMap(
        {.grid = map.grid, .villages = map.villages, .villageFileFound = true, .droppedLines = {}}, TerrainCatalog{});
    // Notes are not counted, only errors and warnings.
    EXPECT_EQ(CountOf(problems, ProblemSeverity::Error) + CountOf(problems, ProblemSeverity::Warning), 0u)
        << ProblemLines(problems);
}

void ExpectEveryRiverEndsInOneMouth(const MapGrid& grid)
{
    std::vector<char> seen(grid.cells().size(), 0);
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x) {
            // Cells already in a counted network are skipped, so each network is judged once.
            if (!grid.at(x, y).river || seen[y * grid.width() + x])
                continue;
            ASSERT_TRUE(IsLand(grid.at(x, y))) << "a river on water at " << x << "," << y;
            int mouths = 0;
            for (const QPoint& cell : Region(grid, x, y, seen, IsRiver))
                mouths += LookOfCell(grid, cell.x(), cell.y()).mouth != CellLook::NoOverlay;
            EXPECT_EQ(mouths, 1) << "the river through " << x << "," << y;
        }
    }
}

int LongestLoneHillLine(const MapGrid& grid)
{
    return LongestLine(grid, [&](int x, int y, bool alongRows) {
        // The offsets point across the line: along a row they look at the cells above and below,
        // along a column at those left and right. A hill with relief on either side breaks the
        // run, and so does a mountain.
        const int ax = alongRows ? 0 : 1;
        const int ay = alongRows ? 1 : 0;
        return HasRelief(grid, x, y) && !grid.at(x, y).major && !HasRelief(grid, x - ax, y - ay)
               && !HasRelief(grid, x + ax, y + ay);
    });
}

int LongestStraightRiver(const MapGrid& grid)
{
    // Every river cell counts whatever its flow, so any six river cells in a row give 6.
    return LongestLine(grid, [&](int x, int y, bool) { return grid.at(x, y).river; });
}

int RiverCellsBesideOthers(const MapGrid& grid)
{
    // A network of n cells drawn as one river system has n - 1 joins; every
    // further pair of neighbours is a river running beside another.
    std::vector<char> seen(grid.cells().size(), 0);
    int beside = 0;
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x) {
            if (!grid.at(x, y).river || seen[y * grid.width() + x])
                continue;
            const std::vector<QPoint> network = Region(grid, x, y, seen, IsRiver);
            int pairs = 0;
            for (const QPoint& cell : network) {
                // Looking only right and down counts each neighbouring pair once. A 2 × 2 block of
                // river has 4 pairs against the 3 joins of a tree, adding 1; a straight line of 5
                // cells has 4 pairs and adds 0.
                for (auto [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}})
                    pairs += grid.contains(cell.x() + dx, cell.y() + dy) && grid.at(cell.x() + dx, cell.y() + dy).river;
            }
            beside += pairs - (static_cast<int>(network.size()) - 1);
        }
    }
    return beside;
}

int MountainGroupsRingedByHills(const MapGrid& grid)
{
    // The open lowland: cells without relief that reach the map's edge
    // without crossing relief.
    std::vector<char> open(grid.cells().size(), 0);
    const auto lowland = [](const Tile& tile) { return !HasRelief(tile); };
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x) {
            const bool edge = x == 0 || y == 0 || x == grid.width() - 1 || y == grid.height() - 1;
            // Water has no relief, so the open fill runs across seas as well as flat land.
            if (edge && lowland(grid.at(x, y)) && !open[y * grid.width() + x])
                Region(grid, x, y, open, lowland);
        }
    }
    std::vector<char> seen(grid.cells().size(), 0);
    int ringed = 0;
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x) {
            if (!IsMountain(grid.at(x, y)) || seen[y * grid.width() + x])
                continue;
            bool reached = false;
            // A group is reached when any on-map neighbour of any of its cells is open; mountains
            // are relief and are never open themselves.
            for (const QPoint& cell : Region(grid, x, y, seen, IsMountain))
                ForNeighbours(grid, cell.x(), cell.y(),
                              [&](int nx, int ny) { reached = reached || open[ny * grid.width() + nx]; });
            ringed += !reached;
        }
    }
    return ringed;
}

bool ExpectFairOrNamed(const GeneratedMap& map, int asked, TribeSet tribes)
{
    // With no villages asked, only an empty village list is required, and the map counts as fair.
    if (asked == 0) {
        EXPECT_TRUE(map.villages.empty());
        return true;
    }
    const QString warning = FairStartWarning(map.fairness, NamedTribes());
    std::array<int, TribeCount + 1> villages{};
    for (const Village& v : map.villages)
        ++villages[v.tribe];
    // The land sums are kept in long long so that multiplying them by the tribe count cannot
    // overflow.
    long long land = 0, ground = 0, allLand = 0;
    for (int tribe : tribes.list()) {
        land += map.fairness.homeLand[tribe].land;
        ground += map.fairness.homeLand[tribe].villageGround;
    }
    for (const Tile& t : map.grid.cells())
        allLand += IsLand(t);
    // The regions share out the land (a symmetry keeps a middle line to itself).
    EXPECT_LE(allLand - land, map.grid.height());
    const int count = tribes.count();
    for (int tribe = 1; tribe <= TribeCount; ++tribe) {
        if (!tribes.contains(tribe)) {
            EXPECT_EQ(villages[tribe], 0) << "tribe " << tribe << " takes no part";
            EXPECT_FALSE(warning.contains(QStringLiteral("Tribe%1").arg(tribe))) << warning.toStdString();
            continue;
        }
        const HomeLand& own = map.fairness.homeLand[tribe];
        const auto off = [count](long long part, long long total) {
            // A part is off when it strays more than 15 % from the mean share: with 4 tribes and
            // 400 in total, 116 gives |464 − 400| · 100 = 6400 > 6000 and is off, while 114 gives
            // 5600 and is not.
            return std::abs(part * count - total) * 100 > total * 15;
        };
        const int home = map.fairness.home[tribe];
        // A negative home means there is no home cell. With 1600 land cells, a home island of
        // fewer than 100 cells strands the tribe.
        const bool stranded = home < 0 || IslandSize(map.grid, home) < allLand / 16;
        const bool unfair =
            villages[tribe] != asked || off(own.land, land) || off(own.villageGround, ground) || stranded;
        if (unfair) {
            EXPECT_TRUE(warning.contains(QStringLiteral("Tribe%1").arg(tribe))) << warning.toStdString();
        }
        // Holding more villages than asked fails even when the warning names the tribe.
        EXPECT_LE(villages[tribe], asked);
    }
    // Fairness is read from the warning alone, not from the checks above.
    return warning.isEmpty();
}

}  // namespace arvenna::testing

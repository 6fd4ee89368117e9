/*
 * Adds the map-shape rules to the file and cell checks. CheckSeaLanes and CheckUnreachedVillages
 * each make one pass over the cells, keeping tallies in vectors indexed by region number. Each
 * then pushes one problem per region that breaks its rule, placed at that region's first such cell
 * in map order. CheckWholeMap runs CheckMap first, appends both shape checks, and moves the
 * problems without a cell to the front. ProblemMarks turns a problem list into one byte per cell
 * for an overlay, keeping the most severe mark at each cell.
 */
#include "WholeMapCheck.h"

#include <QCoreApplication>

#include <algorithm>

namespace arvenna {

namespace {

bool IsSeaLane(const Tile& tile)
{
    return tile.kind == SpecialTerrain && tile.terrain == SeaLane;
}

// Turns a row-major index back into a cell: in a map 10 wide, index 23 is column 3 of row 2.
QPoint CellOf(int index, int width)
{
    return {index % width, index / width};
}

}  // namespace

void CheckSeaLanes(const MapGrid& grid, const MapRegions& regions, std::vector<MapProblem>& problems)
{
    const std::vector<Tile>& cells = grid.cells();
    // A lake's first sea lane in map order stands for all of them.
    std::vector<int> firstLane(regions.regions.size(), -1);
    // Lanes counted per region; only lake regions are ever counted, though any lane anywhere sets
    // anyLane.
    std::vector<int> lanes(regions.regions.size(), 0);
    bool anyLane = false;
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        if (!IsSeaLane(cells[i]))
            continue;
        // Set before the region is looked at, so lanes that lie only in lakes still spare the map
        // the NoSeaLane problem.
        anyLane = true;
        const std::int32_t region = regions.of[i];
        if (regions.regions[region].kind != RegionKind::Lake)
            continue;
        if (firstLane[region] < 0)
            firstLane[region] = i;
        ++lanes[region];
    }
    // An empty grid gets no warning; otherwise this is a whole-map problem with no cell, which
    // CheckWholeMap later sorts to the front.
    if (!anyLane && !cells.empty()) {
        problems.push_back(
            {CheckRule::NoSeaLane, std::nullopt, QCoreApplication::translate("MapCheck", "the map has no sea lane")});
    }
    // One problem per lake with any lane, at its first lane: a lake of 40 cells with 3 lanes, the
    // first at index 23 of a map 10 wide, gives "sea lanes (3) in a lake of size 40" at cell (3,
    // 2).
    for (std::size_t region = 0; region < regions.regions.size(); ++region) {
        if (firstLane[region] < 0)
            continue;
        problems.push_back(
            {CheckRule::LakeSeaLane, CellOf(firstLane[region], grid.width()),
             QCoreApplication::translate("MapCheck", "sea lanes (%1) in a lake of size %2, cut off from the open sea")
                 .arg(lanes[region])
                 .arg(regions.regions[region].cells)});
    }
}

void CheckUnreachedVillages(const MapGrid& grid, const MapRegions& regions, const SeaLaneDistances& sailing,
                            std::vector<MapProblem>& problems)
{
    const std::vector<Tile>& cells = grid.cells();
    // A land region counts as reached when any one of its cells has a sailing distance, whether or
    // not that cell holds a village.
    std::vector<std::uint8_t> reached(regions.regions.size(), 0);
    std::vector<int> firstVillage(regions.regions.size(), -1);
    std::vector<int> villages(regions.regions.size(), 0);
    bool anyLane = false;
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        anyLane = anyLane || IsSeaLane(cells[i]);
        const std::int32_t region = regions.of[i];
        // Cells with no region and cells of regions that are not land are skipped, so they add
        // neither villages nor reach.
        if (region == MapRegions::NoRegion || regions.regions[region].kind != RegionKind::Land)
            continue;
        reached[region] = reached[region] || sailing.steps[i] != SeaLaneDistances::NotReached;
        // Any nonzero tribe counts as a village here.
        if (cells[i].tribe != 0) {
            if (firstVillage[region] < 0)
                firstVillage[region] = i;
            ++villages[region];
        }
    }
    // Without sea lanes no ship reaches anything: the map's own warning says so.
    if (!anyLane)
        return;
    for (std::size_t region = 0; region < regions.regions.size(); ++region) {
        // A landmass is named only when it has at least one village and none of its cells was
        // reached.
        if (firstVillage[region] < 0 || reached[region])
            continue;
        problems.push_back(
            {CheckRule::UnreachedVillages, CellOf(firstVillage[region], grid.width()),
             QCoreApplication::translate("MapCheck",
                                         "villages (%1) on a landmass of size %2 that no ship from a sea lane reaches")
                 .arg(villages[region])
                 .arg(regions.regions[region].cells)});
    }
}

std::vector<MapProblem> CheckWholeMap(const MapCheckInput& input, const TerrainCatalog& names,
                                      const MapRegions& regions, const SeaLaneDistances& sailing)
{
    std::vector<MapProblem> problems = CheckMap(input, names);
    CheckSeaLanes(input.grid, regions, problems);
    CheckUnreachedVillages(input.grid, regions, sailing, problems);
    // Problems with no cell move before those with one, and each group keeps its order: CheckMap's
    // problems stay ahead of the shape ones within their group.
    std::stable_partition(problems.begin(), problems.end(), [](const MapProblem& p) { return !p.cell; });
    return problems;
}

std::vector<MapProblem> CheckWholeMap(const MapCheckInput& input, const TerrainCatalog& names)
{
    // Each call runs the full region and sailing searches over the map before checking.
    return CheckWholeMap(input, names, FindRegions(input.grid), FindSeaLaneDistances(input.grid));
}

std::vector<std::uint8_t> ProblemMarks(const std::vector<MapProblem>& problems, QSize mapSize)
{
    // One byte per cell in row-major order, all starting as NoProblemMark.
    std::vector<std::uint8_t> marks(static_cast<std::size_t>(mapSize.width()) * mapSize.height(), NoProblemMark);
    for (const MapProblem& problem : problems) {
        // Problems without a cell, and cells with a negative coordinate or one past the map's
        // edge, mark nothing.
        if (!problem.cell || problem.cell->x() < 0 || problem.cell->y() < 0 || problem.cell->x() >= mapSize.width()
            || problem.cell->y() >= mapSize.height())
            continue;
        std::uint8_t& mark = marks[static_cast<std::size_t>(problem.cell->y()) * mapSize.width() + problem.cell->x()];
        const std::uint8_t found = ProblemMark(SeverityOf(problem.rule));
        // A smaller nonzero mark is more severe, so it wins: an error (1) and a note (3) at the
        // same cell leave 1.
        if (mark == NoProblemMark || found < mark)
            mark = found;
    }
    return marks;
}

}  // namespace arvenna

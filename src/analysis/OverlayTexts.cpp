/*
 * Builds the translated hover text of each overlay for one cell from the analysis results: the
 * landmass or body of water, the tribe holding the land, the distance from a sea lane, and the
 * check's problems there. Each returns an empty string where its overlay shows nothing.
 */
#include "OverlayTexts.h"

#include "core/CellNeighbours.h"

#include <QCoreApplication>
#include <QStringList>

namespace arvenna {

namespace {

QString CellCount(int cells)
{
    // One cell has its own wording, so translations can handle the singular.
    return cells == 1 ? QCoreApplication::translate("OverlayTexts", "1 cell")
                      : QCoreApplication::translate("OverlayTexts", "%1 cells").arg(cells);
}

bool IsCoast(const MapGrid& grid, QPoint cell)
{
    // Only land can be coast. It is coast when any neighbour that ForEachNeighbour gives is open
    // water.
    if (!IsLand(grid.at(cell.x(), cell.y())))
        return false;
    bool coast = false;
    ForEachNeighbour(grid.width(), grid.height(), cell.y() * grid.width() + cell.x(),
                     [&](int next) { coast = coast || IsOpenWater(grid.cells()[next]); });
    return coast;
}

}  // namespace

QString LandmassText(const MapRegions& regions, QPoint cell)
{
    const std::int32_t id = regions.regionAt(cell);
    // Arctic belongs to no region, so it gets no text.
    if (id == MapRegions::NoRegion)
        return {};
    const MapRegion& region = regions.regions[id];
    switch (region.kind) {
    case RegionKind::Land:
        // Rank and count are among landmasses only, so the third largest of twelve reads "Landmass
        // 3 of 12 by size".
        return QCoreApplication::translate("OverlayTexts", "Landmass %1 of %2 by size: %3")
            .arg(region.rank)
            .arg(regions.count(RegionKind::Land))
            .arg(CellCount(region.cells));
    case RegionKind::Sea:
        return QCoreApplication::translate("OverlayTexts", "Sea: %1").arg(CellCount(region.cells));
    case RegionKind::Lake:
        return QCoreApplication::translate("OverlayTexts", "Lake: %1").arg(CellCount(region.cells));
    }
    return {};
}

QString TribeLandText(const TribeLands& lands, const MapGrid& grid, QPoint cell, const TerrainCatalog& names)
{
    if (!IsLand(grid.at(cell.x(), cell.y())))
        return {};
    const std::uint8_t holder = lands.holderAt(cell);
    if (holder == NoTribeLand)
        return QCoreApplication::translate("OverlayTexts", "No village reaches this land");
    if (holder == SharedLand)
        return QCoreApplication::translate("OverlayTexts", "Shared: %1 steps from villages of two or more tribes")
            .arg(lands.stepsAt(cell));
    return QCoreApplication::translate("OverlayTexts", "Land of %1: %2 steps from its nearest village")
        .arg(TribeNameOrNumber(names, holder))
        .arg(lands.stepsAt(cell));
}

QString SeaLaneText(const SeaLaneDistances& sailing, const MapGrid& grid, QPoint cell)
{
    const std::int32_t steps = sailing.stepsAt(cell);
    if (steps == 0)
        return QCoreApplication::translate("OverlayTexts", "Sea lane");
    if (steps > 0)
        return QCoreApplication::translate("OverlayTexts", "%1 from the nearest sea lane").arg(CellCount(steps));
    // Unreached water and coast get a text because a ship could stand or land there. Inland land
    // and arctic, which no ship reaches, stay empty.
    if (IsOpenWater(grid.at(cell.x(), cell.y())) || IsCoast(grid, cell))
        return QCoreApplication::translate("OverlayTexts", "No ship from a sea lane reaches this cell");
    return {};
}

QString ProblemsText(const std::vector<MapProblem>& problems, QPoint cell)
{
    QStringList lines;
    // Every problem at the cell gets its own line, and a cell with none gets an empty string.
    for (const MapProblem& problem : problems) {
        if (problem.cell == cell)
            lines << ProblemText(problem);
    }
    return lines.join(u'\n');
}

QString SeaLaneBandText(int band)
{
    if (band <= 0)
        return QStringLiteral("0");
    // Band 1 reads "1-3": first step 1, last 1 + 3 - 1. The last band, 6, reads "16+" because its
    // first step is (6 - 1) * 3 + 1.
    const int first = SeaLaneBandFirstStep(band);
    if (band >= SeaLaneBandCount - 1)
        return QStringLiteral("%1+").arg(first);
    return QStringLiteral("%1-%2").arg(first).arg(first + SeaLaneBandSteps - 1);
}

}  // namespace arvenna

/*
 * Checks a map grid and its village list against a set of rules and reports each finding as a
 * MapProblem holding the rule, an optional cell and a translated message. CheckMap runs the checks
 * in a fixed order, each appending to one shared list, so problems come out grouped by check in
 * that order. Severity is not stored in a problem: SeverityOf derives it from the rule, and
 * counting, the worst severity and ProblemText all go through it. Terrain and tribe names come
 * from the TerrainCatalog, with translated plain words where it gives none.
 */
#include "MapCheck.h"

#include "MapSize.h"
#include "core/PaletteEntry.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <array>

namespace arvenna {

namespace {

// The name of a special terrain from the configuration file, or a plain one
// when the file gives none.
QString SpecialTerrainName(const TerrainCatalog& names, int terrain)
{
    // Not kept in a static: the interface's language comes after start.
    const std::array<QString, SpecialTerrainCount> plain = {QCoreApplication::translate("MapCheck", "arctic"),
                                                            QCoreApplication::translate("MapCheck", "ocean"),
                                                            QCoreApplication::translate("MapCheck", "sea lane")};
    const QString& name = EntryName(names, SpecialTerrainEntry(terrain));
    // plain is indexed by the terrain itself, so terrain must lie from 0 to SpecialTerrainCount -
    // 1; an empty name from the file counts as none.
    return name.isEmpty() ? plain[terrain] : name;
}

// The name of hills, mountains or a river from the configuration file, or a
// plain one when the file gives none.
QString OverlayName(const TerrainCatalog& names, PaletteEntry entry)
{
    const QString& name = EntryName(names, entry);
    if (!name.isEmpty())
        return name;
    switch (entry) {
    case PaletteEntry::Hills:
        return QCoreApplication::translate("MapCheck", "hills");
    case PaletteEntry::Mountains:
        return QCoreApplication::translate("MapCheck", "mountains");
    case PaletteEntry::MinorRiver:
        return QCoreApplication::translate("MapCheck", "minor river");
    // Any entry other than the three named above falls back to "major river".
    default:
        return QCoreApplication::translate("MapCheck", "major river");
    }
}

bool OnMap(const MapGrid& grid, const Village& village)
{
    // Both village checks use this one test, so each village goes to exactly one of
    // CheckVillagesOnMap and CheckVillageTerrain.
    return grid.contains(village.x, village.y);
}

}  // namespace

// The id that ProblemText puts in brackets at the end; a value outside the enum gets an empty one.
QString RuleId(CheckRule rule)
{
    switch (rule) {
    case CheckRule::SmallMap:
        return QStringLiteral("small-map");
    case CheckRule::BigMap:
        return QStringLiteral("big-map");
    case CheckRule::VillageTerrain:
        return QStringLiteral("village-terrain");
    case CheckRule::TooManyVillages:
        return QStringLiteral("too-many-villages");
    case CheckRule::DoubleVillage:
        return QStringLiteral("double-village");
    case CheckRule::VillageOffMap:
        return QStringLiteral("village-off-map");
    case CheckRule::UndrawableCell:
        return QStringLiteral("undrawable-cell");
    case CheckRule::DroppedLine:
        return QStringLiteral("dropped-line");
    case CheckRule::NoVillageFile:
        return QStringLiteral("no-village-file");
    case CheckRule::HiddenOverlay:
        return QStringLiteral("hidden-overlay");
    case CheckRule::NoSeaLane:
        return QStringLiteral("no-sea-lane");
    case CheckRule::LakeSeaLane:
        return QStringLiteral("lake-sea-lane");
    case CheckRule::UnreachedVillages:
        return QStringLiteral("unreached-villages");
    }
    return {};
}

ProblemSeverity SeverityOf(CheckRule rule)
{
    switch (rule) {
    case CheckRule::NoVillageFile:
        // Without a village file the game places villages at random, which a maker may well mean.
        return ProblemSeverity::Note;
    case CheckRule::DroppedLine:
    case CheckRule::HiddenOverlay:
    case CheckRule::NoSeaLane:
    case CheckRule::LakeSeaLane:
    case CheckRule::UnreachedVillages:
        return ProblemSeverity::Warning;
    // Everything not listed above is an error: the size, count, terrain, double and off-map
    // village checks and undrawable cells.
    default:
        return ProblemSeverity::Error;
    }
}

void CheckMapSize(const MapGrid& grid, std::vector<MapProblem>& problems)
{
    // Each side is tested alone and the cell count below is tested too, so one map may get both
    // SmallMap and BigMap.
    if (grid.width() < SmallestMapSide || grid.height() < SmallestMapSide) {
        problems.push_back(
            {CheckRule::SmallMap, std::nullopt,
             QCoreApplication::translate("MapCheck", "the map is %1 x %2 cells; each side needs at least %3")
                 .arg(grid.width())
                 .arg(grid.height())
                 .arg(SmallestMapSide)});
    }
    // Multiplied in long long: two sides of 50000 give 2,500,000,000 cells, beyond the range of an
    // int.
    const long long cells = static_cast<long long>(grid.width()) * grid.height();
    if (cells > LargestMapCellCount) {
        problems.push_back({CheckRule::BigMap, std::nullopt,
                            QCoreApplication::translate("MapCheck", "the map has %1 cells; a new map has at most %2")
                                .arg(cells)
                                .arg(LargestMapCellCount)});
    }
}

void CheckVillageTerrain(const MapGrid& grid, const VillageList& villages, const TerrainCatalog& names,
                         std::vector<MapProblem>& problems)
{
    for (const Village& village : villages) {
        if (!OnMap(grid, village))
            continue;
        const Tile& tile = grid.at(village.x, village.y);
        // Land is fine; undrawable cells are skipped because CheckDrawableCells already reports
        // them, so the cell is not reported a second time here.
        if (IsLand(tile) || IsUndrawable(tile))
            continue;
        problems.push_back(
            {CheckRule::VillageTerrain, QPoint(village.x, village.y),
             QCoreApplication::translate("MapCheck", "a village of %1 on %2")
                 .arg(TribeNameOrNumber(names, village.tribe), SpecialTerrainName(names, tile.terrain))});
    }
}

void CheckVillageCount(const VillageList& villages, std::vector<MapProblem>& problems)
{
    // The entries are counted as listed, doubles and off-map villages included.
    if (villages.size() > std::size_t{MaxPlacedVillages}) {
        problems.push_back(
            {CheckRule::TooManyVillages, std::nullopt,
             QCoreApplication::translate("MapCheck", "%1 villages on the map; the editor places at most %2 on a map")
                 .arg(villages.size())
                 .arg(MaxPlacedVillages)});
    }
}

void CheckDoubleVillages(const VillageList& villages, std::vector<MapProblem>& problems)
{
    // Reported at every entry after the first on its cell: the last one is the village the map shows.
    QHash<QPoint, int> entriesOnCell;
    for (const Village& village : villages) {
        const QPoint cell(village.x, village.y);
        const int earlier = entriesOnCell.value(cell, 0);
        // Example: three entries on 4,7 find counts 0, 1 and 2 before each insert; the first is
        // skipped and the others are reported as entries 2 and 3.
        entriesOnCell.insert(cell, earlier + 1);
        if (earlier == 0)
            continue;
        problems.push_back({CheckRule::DoubleVillage, cell,
                            QCoreApplication::translate("MapCheck", "village entry %1 for this cell; the last one wins")
                                .arg(earlier + 1)});
    }
}

void CheckVillagesOnMap(const MapGrid& grid, const VillageList& villages, std::vector<MapProblem>& problems)
{
    for (const Village& village : villages) {
        if (OnMap(grid, village))
            continue;
        // The cell is given as listed, although it lies outside the grid.
        problems.push_back({CheckRule::VillageOffMap, QPoint(village.x, village.y),
                            QCoreApplication::translate("MapCheck", "a village entry outside the %1 x %2 map")
                                .arg(grid.width())
                                .arg(grid.height())});
    }
}

void CheckDrawableCells(const MapGrid& grid, std::vector<MapProblem>& problems)
{
    for (int y = 0; y < grid.height(); ++y) {
        // grid[y] gives a pointer to row y, read for x from 0 to width - 1.
        const Tile* row = grid[y];
        for (int x = 0; x < grid.width(); ++x) {
            if (IsUndrawable(row[x])) {
                problems.push_back({CheckRule::UndrawableCell, QPoint(x, y),
                                    QCoreApplication::translate(
                                        "MapCheck", "special terrain %1 has no picture; the editor shows ocean")
                                        .arg(row[x].terrain)});
            }
        }
    }
}

void CheckDroppedLines(const std::vector<int>& lines, std::vector<MapProblem>& problems)
{
    // One problem per line number, in the order given and with no cell: the line is in the village
    // file, not on the map.
    for (const int line : lines) {
        problems.push_back({CheckRule::DroppedLine, std::nullopt,
                            QCoreApplication::translate(
                                "MapCheck", "village file line %1 names no village and is dropped; Save leaves it out")
                                .arg(line)});
    }
}

void CheckHiddenOverlays(const MapGrid& grid, const TerrainCatalog& names, std::vector<MapProblem>& problems)
{
    for (int y = 0; y < grid.height(); ++y) {
        const Tile* row = grid[y];
        for (int x = 0; x < grid.width(); ++x) {
            const Tile& t = row[x];
            // Only open-water cells that carry hills or a river are reported.
            if (!IsOpenWater(t) || (!t.hills && !t.river))
                continue;
            QStringList overlays;
            if (t.hills)
                overlays << OverlayName(names, ReliefEntry(t.major));
            // A cell with both gets one problem naming the relief first, then the river, joined by
            // a comma.
            if (t.river)
                overlays << OverlayName(names, RiverEntry(t.major));
            problems.push_back({CheckRule::HiddenOverlay, QPoint(x, y),
                                QCoreApplication::translate("MapCheck", "%1 on %2, which the editor does not show")
                                    .arg(overlays.join(QStringLiteral(", ")),
                                         SpecialTerrainName(names, ShownSpecialTerrain(t.terrain)))});
        }
    }
}

std::vector<MapProblem> CheckMap(const MapCheckInput& input, const TerrainCatalog& names)
{
    std::vector<MapProblem> problems;
    // The order here is the order of the report: map size, the missing village file, the village
    // count, dropped lines, then the cell checks and the village checks.
    CheckMapSize(input.grid, problems);
    // A missing village file is one note without a cell; the village checks below still run on
    // whatever list is given.
    if (!input.villageFileFound) {
        problems.push_back(
            {CheckRule::NoVillageFile, std::nullopt,
             QCoreApplication::translate("MapCheck", "no village file beside the map: it has no villages")});
    }
    CheckVillageCount(input.villages, problems);
    CheckDroppedLines(input.droppedLines, problems);
    CheckDrawableCells(input.grid, problems);
    CheckHiddenOverlays(input.grid, names, problems);
    CheckVillagesOnMap(input.grid, input.villages, problems);
    CheckVillageTerrain(input.grid, input.villages, names, problems);
    CheckDoubleVillages(input.villages, problems);
    return problems;
}

std::size_t CountOf(const std::vector<MapProblem>& problems, ProblemSeverity severity)
{
    // Severity is recomputed from the rule for each problem; an empty list counts zero.
    return static_cast<std::size_t>(std::count_if(
        problems.begin(), problems.end(), [severity](const MapProblem& p) { return SeverityOf(p.rule) == severity; }));
}

std::size_t ErrorCount(const std::vector<MapProblem>& problems)
{
    return CountOf(problems, ProblemSeverity::Error);
}

bool HasErrors(const std::vector<MapProblem>& problems)
{
    return ErrorCount(problems) > 0;
}

std::optional<ProblemSeverity> WorstSeverity(const std::vector<MapProblem>& problems)
{
    std::optional<ProblemSeverity> worst;
    for (const MapProblem& problem : problems) {
        // The severities run from the worst down.
        const ProblemSeverity severity = SeverityOf(problem.rule);
        // An empty list gives no severity at all rather than Note.
        if (!worst || severity < *worst)
            worst = severity;
    }
    return worst;
}

QString SeverityName(ProblemSeverity severity)
{
    switch (severity) {
    case ProblemSeverity::Error:
        return QStringLiteral("error");
    case ProblemSeverity::Warning:
        return QStringLiteral("warning");
    case ProblemSeverity::Note:
        return QStringLiteral("note");
    }
    // Reached only for a value outside the enum.
    return {};
}

QString ProblemText(const MapProblem& problem)
{
    QString text;
    if (problem.cell)
        text += QStringLiteral("%1,%2: ").arg(problem.cell->x()).arg(problem.cell->y());
    if (SeverityOf(problem.rule) != ProblemSeverity::Error)
        text += SeverityName(SeverityOf(problem.rule)) + QStringLiteral(": ");
    return text + problem.message + QStringLiteral(" [") + RuleId(problem.rule) + u']';
}

}  // namespace arvenna

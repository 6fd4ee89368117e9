#pragma once

#include "core/MapGrid.h"
#include "core/TerrainCatalog.h"
#include "core/VillageList.h"

#include <QPoint>
#include <QString>

#include <optional>
#include <vector>

namespace arvenna {

// The things a map can get wrong that the game or the editor trips over.
// Each has a short id that check reports show and scripts may filter on.
enum class CheckRule {
    SmallMap,           // a side below the New Map minimum
    BigMap,             // more cells than a new map may have
    VillageTerrain,     // a village on ocean, sea lane or arctic
    TooManyVillages,    // more villages on the map than the editor places on one
    DoubleVillage,      // two village entries on one cell
    VillageOffMap,      // a village entry beyond the map's edges
    UndrawableCell,     // a special terrain without a picture (kind 2, terrain 3..7)
    DroppedLine,        // a village file line that reading dropped
    NoVillageFile,      // no village file beside the map
    HiddenOverlay,      // hills, mountains or a river on ocean or sea lane, which the editor does not show
    NoSeaLane,          // not one sea lane on the map
    LakeSeaLane,        // a sea lane in a lake, cut off from the open sea
    UnreachedVillages,  // villages on a landmass that no ship from a sea lane reaches
};

// How bad a problem is. An error: the game may refuse the map or break on
// it. A warning: the map is sound, but likely not what its maker meant. A
// note tells something worth knowing. The worst severity found decides the
// outcome of a check; notes never fail one.
enum class ProblemSeverity { Error, Warning, Note };

QString RuleId(CheckRule rule);
ProblemSeverity SeverityOf(CheckRule rule);

struct MapProblem {
    CheckRule rule;
    std::optional<QPoint> cell;  // none for a problem of the whole map
    QString message;

    friend bool operator==(const MapProblem&, const MapProblem&) = default;
};

// Everything the check looks at: the map, its village list as the file gives
// it, and what reading the village file found.
struct MapCheckInput {
    const MapGrid& grid;
    const VillageList& villages;
    bool villageFileFound = true;
    // Lines of the village file, from 1 with every line counted, that hold
    // digits yet gave no village when the file was read (see DecodeVillageFile).
    std::vector<int> droppedLines;
};

// The rules one by one, each appending what it finds in map order.
void CheckMapSize(const MapGrid& grid, std::vector<MapProblem>& problems);
void CheckVillageTerrain(const MapGrid& grid, const VillageList& villages, const TerrainCatalog& names,
                         std::vector<MapProblem>& problems);
void CheckVillageCount(const VillageList& villages, std::vector<MapProblem>& problems);
void CheckDoubleVillages(const VillageList& villages, std::vector<MapProblem>& problems);
void CheckVillagesOnMap(const MapGrid& grid, const VillageList& villages, std::vector<MapProblem>& problems);
void CheckDrawableCells(const MapGrid& grid, std::vector<MapProblem>& problems);
void CheckDroppedLines(const std::vector<int>& lines, std::vector<MapProblem>& problems);
void CheckHiddenOverlays(const MapGrid& grid, const TerrainCatalog& names, std::vector<MapProblem>& problems);

// Every rule of a map's file and cells: whole-map problems first, then the
// cells' and villages' own. The rules of the map's shape (its landmasses and
// seas) are in the analysis library, whose CheckWholeMap runs them all.
std::vector<MapProblem> CheckMap(const MapCheckInput& input, const TerrainCatalog& names);

// The problems of a severity.
std::size_t CountOf(const std::vector<MapProblem>& problems, ProblemSeverity severity);
std::size_t ErrorCount(const std::vector<MapProblem>& problems);
bool HasErrors(const std::vector<MapProblem>& problems);
// The worst severity among the problems; none when there are none.
std::optional<ProblemSeverity> WorstSeverity(const std::vector<MapProblem>& problems);

// "error", "warning" or "note", as reports name them.
QString SeverityName(ProblemSeverity severity);

// "X,Y: message [rule]", without X,Y for a problem of the whole map and with
// "warning: " or "note: " before the message of a warning or a note.
QString ProblemText(const MapProblem& problem);

}  // namespace arvenna

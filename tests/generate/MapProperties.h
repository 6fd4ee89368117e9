#pragma once

// What a generated map must be, measured on its cells and villages alone,
// for the generator's tests.
#include "core/MapGrid.h"
#include "core/TerrainCatalog.h"
#include "core/TribeSet.h"
#include "files/MapCheck.h"
#include "generate/Generator.h"

#include <string>

namespace arvenna::testing {

// A catalog that names tribe t "Tribe<t>", so that a warning names them.
TerrainCatalog NamedTribes();

// The check's complaints, one a line, for a failure message.
std::string ProblemLines(const std::vector<MapProblem>& problems);

// The map and its villages pass every rule of `arvenna-map check` (the
// whole-map ones too: sea lanes, lakes, the ships' reach) without an error
// or a warning; notes may stand.
void ExpectPassesTheCheck(const GeneratedMap& map);

// Every river network runs into the sea (or a lake) at exactly one cell,
// which the map draws as a mouth: no river ends away from the water.
void ExpectEveryRiverEndsInOneMouth(const MapGrid& grid);

// The longest straight line of hill cells with no relief on either side.
int LongestLoneHillLine(const MapGrid& grid);

// The longest run of river cells along a row or a column.
int LongestStraightRiver(const MapGrid& grid);

// Pairs of side by side river cells beyond those that join the cells of
// each network as a tree: a river beside another (or beside itself) adds
// one for every cell it runs along it. 0 when no river runs beside another.
int RiverCellsBesideOthers(const MapGrid& grid);

// Groups of mountains (joined side by side) that no open lowland reaches:
// every cell around them is hills, or lowland shut in by hills. Lowland is
// open when it joins the map's edge without crossing relief.
int MountainGroupsRingedByHills(const MapGrid& grid);

// Every tribe of `tribes` gets its villages, home land within 15 % of the
// mean of those tribes and a home on an island with a sixteenth of the land,
// or the warning names it. Returns whether the map was fair.
bool ExpectFairOrNamed(const GeneratedMap& map, int asked, TribeSet tribes = TribeSet::All());

}  // namespace arvenna::testing

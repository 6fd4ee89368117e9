#pragma once

#include "compare/ChangeKind.h"
#include "core/MapGrid.h"
#include "core/TerrainCatalog.h"
#include "core/VillageList.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace arvenna {

// How diff, merge and text name a cell and what changed in it: grounds by
// their pictures' names ("plains", "sealane"), tribes by kelvor.txt.

// "ground", "forest", "relief", "river", "village" or "tribe".
QString ChangeKindName(ChangeKind kind);
// The kinds of a set, joined by ", ": "ground, forest".
QString ChangeKindNames(CellChanges changes);

// "plains forest hills minor river village Tribe": the ground, then what
// lies on it. The major flag of a cell without hills or river, which shows
// nothing but the file keeps, is named "major flag".
QString CellDescription(const Tile& cell, const TerrainCatalog& names);
// A village alone: "village Tribe", or "no village" for tribe 0.
QString VillageDescription(int tribe, const TerrainCatalog& names);

// {"ground", "forest", "relief" (none, hills, mountains), "river" (none,
// minor, major), "major" (the file's flag), "village" (null or {"tribe", "name"})}.
QJsonObject CellJson(const Tile& cell, const TerrainCatalog& names);
QJsonValue VillageJson(int tribe, const TerrainCatalog& names);

// The map as text, for reading and for `git diff`: its size, a legend, one
// line per row of cells (the row's number, then two characters a cell: its
// ground, a capital when forested, and what lies on it), then, when
// `withVillages`, the villages in list order.
QString MapText(const MapGrid& grid, const VillageList& villages, bool withVillages, const TerrainCatalog& names);

}  // namespace arvenna

#pragma once

#include "core/MapGrid.h"
#include "core/VillageList.h"

#include <QPoint>

#include <vector>

namespace arvenna {

// One version of a map: its cells, each carrying the tribe of the village
// it shows (as the map document keeps them), and its village list, which
// gives the villages' order and the entries off the map.
struct MapVersion {
    const MapGrid& grid;
    const VillageList& villages;
};

// Why a place could not be merged.
enum class ConflictReason {
    Cell,            // both sides changed the cell's ground, forest, relief or river, each its own way
    Village,         // both sides changed the village there (added, removed, tribe), each its own way
    VillageTerrain,  // one side's village would stand on the other side's arctic, ocean or sea lane
    VillageLimit,    // with the villages both sides added, the map would hold more than 84
};

// A place the merge left as it is in OURS, with its three versions: the
// cell (its `tribe` the village there) in BASE, OURS and THEIRS. A village
// entry off the map has only a tribe.
struct MergeConflict {
    ConflictReason reason = ConflictReason::Cell;
    QPoint place;
    Tile base;
    Tile ours;
    Tile theirs;
    bool onMap = true;

    friend bool operator==(const MergeConflict&, const MergeConflict&) = default;
};

// The result of a three-way merge: every cell and village that one side
// changed takes that change, one that both changed alike takes it too, and
// a place both changed differently is a conflict that keeps OURS's value.
// The placement rules hold on the result as far as the merge made it: a
// village that only the merge puts on arctic, ocean or sea lane, or villages
// that only together pass the limit of 84, are conflicts too. Conflicts come
// in reading order of their places.
struct MergedMap {
    MapGrid grid;  // the cells, with the tribes of their villages
    VillageList villages;
    std::vector<MergeConflict> conflicts;
};

// Merges the three versions of a map cell by cell and village by village.
// The three grids must have the same size. A cell is merged as a whole
// (ground, forest, relief and river together, as the map file keeps it), its
// village apart: one side's new river and the other side's new village on
// the same cell both stay. The merged list keeps OURS's villages in OURS's
// order, then THEIRS's new ones in THEIRS's order.
MergedMap MergeMaps(const MapVersion& base, const MapVersion& ours, const MapVersion& theirs);

struct MergedVillages {
    VillageList villages;
    std::vector<MergeConflict> conflicts;  // Village and VillageLimit; `onMap` false, only the tribes set
};

// Merges three village lists without their maps, place by place, as
// MergeMaps merges the villages; the terrain under them is not known here.
MergedVillages MergeVillageLists(const VillageList& base, const VillageList& ours, const VillageList& theirs);

}  // namespace arvenna

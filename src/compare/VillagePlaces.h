#pragma once

#include "ChangeKind.h"

#include "core/VillageList.h"

#include <QPoint>
#include <QSize>

#include <cstdint>
#include <vector>

namespace arvenna {

// The villages a list shows, in list order: where several entries name one
// place, the last of them (the one the map shows and a save keeps). Entries
// of tribe 0 are left out: no village file lists them.
VillageList ShownVillages(const VillageList& villages);

// A village entry off the map that differs between two lists: added,
// removed, or of another tribe. Such entries mark no cell, yet the village
// file keeps them.
struct OffMapVillageChange {
    QPoint place;
    std::uint8_t tribeA = 0;  // 0: none there
    std::uint8_t tribeB = 0;
    CellChanges changes;  // Village or Tribe
};

// The entries of `a` and `b` that lie off both maps (of sizes `sizeA` and
// `sizeB`) and differ, in reading order of their places.
std::vector<OffMapVillageChange> CompareVillagesOffMap(const VillageList& a, QSize sizeA, const VillageList& b,
                                                       QSize sizeB);

}  // namespace arvenna

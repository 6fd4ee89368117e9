#pragma once

#include "core/MapGrid.h"
#include "core/TerrainCatalog.h"
#include "core/TribeSet.h"
#include "core/VillageList.h"

#include <QString>

#include <array>
#include <vector>

namespace arvenna {

// Land that can hold a village: any land but mountains, where the generator
// places none.
bool IsVillageGround(const Tile& tile);

// What a tribe's home region holds.
struct HomeLand {
    long long land = 0;           // cells of land
    long long villageGround = 0;  // of those, cells of village ground

    friend bool operator==(const HomeLand&, const HomeLand&) = default;
};
using HomeLands = std::array<HomeLand, TribeCount + 1>;  // by tribe 1..8

// For every cell, the cell of the village nearest to it in a straight line
// (exact squared distances; between equally near villages a fixed rule
// chooses), or -1 on a map without villages. A village is a cell whose
// tribe is not 0. Takes time in proportion to the cells, however many
// villages the map holds.
std::vector<int> NearestVillageCells(const MapGrid& grid);

// The home land of any map: each land cell belongs to the tribe of the
// village nearest to it in a straight line (the village its cell shows; a
// cell as near to two villages goes to one of them by a fixed rule). A tribe
// without villages has none.
HomeLands HomeLandsNearestVillages(const MapGrid& grid);

// A fair start holds each tribe's home land within this many percent of the
// mean of the tribes that take part, in land and in village ground alike.
constexpr int FairLandPercent = 15;

// How fair a generated map is to its tribes.
struct FairStart {
    HomeLands homeLand{};
    std::array<int, TribeCount + 1> villages{};  // placed, by tribe
    int villagesAsked = 0;                       // of each tribe
    std::array<int, TribeCount + 1> home{};      // each tribe's home cell, where its first village goes; -1 for none
    std::array<bool, TribeCount + 1> smallHomeIsland{};
    TribeSet tribes = TribeSet::All();  // that take part: the others are not judged
};

// Tribes among `tribes` whose land or village ground falls short of their
// mean by more than the bound, or passes it by more.
std::array<bool, TribeCount + 1> TribesWithLessLand(const HomeLands& lands, TribeSet tribes = TribeSet::All());
std::array<bool, TribeCount + 1> TribesWithMoreLand(const HomeLands& lands, TribeSet tribes = TribeSet::All());

// Whether every tribe got a fair share, all its villages and a home on a
// large enough island.
bool IsFair(const FairStart& fairness);

// What is unfair, naming the tribes by the configuration file; empty when fair.
QString FairStartWarning(const FairStart& fairness, const TerrainCatalog& names);

}  // namespace arvenna

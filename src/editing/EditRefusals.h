#pragma once

#include "core/MapDocument.h"
#include "core/Platform.h"

#include <QPoint>

#include <array>

namespace arvenna {

// Why the rules leave a cell as it was.
enum class Refusal {
    VillageTerrain,  // no village on arctic, ocean or sea lane
    VillageLimit,    // the map holds the most villages it may (also a change of tribe)
    ForestGround,    // forest grows only on open land
    ReliefOnWater,   // ocean and sea lane carry no hills or mountains
};
constexpr int RefusalCount = 4;

// Whether a village may be placed on `cell`, or given a new tribe there; none
// when it may.
std::optional<Refusal> VillageRefusalAt(const MapDocument& document, QPoint cell);

// The message of one refusal, as a single placement shows it.
void ShowRefusal(Platform& platform, Refusal refusal);

// The refusals of an edit of many cells (Replace, a paste, a symmetric
// stroke), counted while it runs and told in one message at its end, so that
// a thousand refused cells make one box, not a thousand.
class EditRefusals {
public:
    void add(Refusal refusal) { ++counts_[static_cast<std::size_t>(refusal)]; }
    int count(Refusal refusal) const { return counts_[static_cast<std::size_t>(refusal)]; }
    bool empty() const;

    // Places a village of `tribe` on `cell` (or gives its village that
    // tribe) unless the village rules refuse it, which is counted. True
    // when it was placed.
    bool placeVillage(MapDocument& document, QPoint cell, int tribe);

    // One message naming each rule that refused cells and how many; nothing
    // when none did.
    void report(Platform& platform) const;

private:
    std::array<int, RefusalCount> counts_{};
};

}  // namespace arvenna

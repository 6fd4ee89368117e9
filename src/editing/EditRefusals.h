#pragma once

#include "VillageRefusals.h"
#include "core/MapDocument.h"
#include "core/Platform.h"

#include <QPoint>

#include <array>
#include <optional>
#include <vector>

namespace arvenna {

// Why the paint rules leave a cell of a many-cell edit as it was.
enum class PaintRefusal {
    ForestGround,   // forest grows only on open land
    ReliefOnWater,  // ocean and sea lane carry no hills or mountains
};
constexpr int PaintRefusalCount = 2;

// The rule that keeps painting `entry` from giving `cell` its look, if
// one does: forest on arctic, ocean or sea lane, relief on ocean or sea lane.
std::optional<PaintRefusal> PaintRefusalOn(const Tile& cell, PaletteEntry entry);

// What a rule says ("Forests grow only on open land.").
QString PaintRefusalText(PaintRefusal refusal);

// The refusals of an edit of many cells that paints overlays and places
// villages (Replace), counted while it runs and told in one message at its
// end, so that a thousand refused cells make one box, not a thousand. The
// villages' part is a VillageRefusals, as a symmetric stroke counts them.
class EditRefusals {
public:
    void add(PaintRefusal refusal) { ++paint_[static_cast<std::size_t>(refusal)]; }
    int count(PaintRefusal refusal) const { return paint_[static_cast<std::size_t>(refusal)]; }
    const VillageRefusals& villages() const { return villages_; }
    bool empty() const;

    // Places a village of `tribe` on `cell` (or gives its village that
    // tribe) unless the village rules refuse it, which is counted. A change
    // of tribe adds no village, so the limit of 84 does not refuse it. True
    // when it was placed.
    bool placeVillage(MapDocument& document, QPoint cell, int tribe);

    // One message naming each rule that refused cells and how many; nothing
    // when none did. Refused villages alone make the message a stroke makes.
    void report(Platform& platform) const;

private:
    std::array<int, PaintRefusalCount> paint_{};
    VillageRefusals villages_;
};

}  // namespace arvenna

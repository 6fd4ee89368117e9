#pragma once

#include "core/MapDocument.h"
#include "core/MapGrid.h"
#include "core/VillageRules.h"

#include <QPoint>

#include <vector>

namespace arvenna {

// A cell whose village from the other map the placement rules refused.
struct RefusedTake {
    QPoint cell;
    VillageRefusal reason = VillageRefusal::None;

    friend bool operator==(const RefusedTake&, const RefusedTake&) = default;
};

// Gives each of `cells` what `other` (a map of the same size) has there: its
// ground, forest, relief and river, and its village or none. The changes go
// through the document's doors, so the caller opens the edit (one undo step)
// and a ChangeBatch (one announcement) around them. A village goes through
// the placement rules as one placed by hand: on arctic, ocean or sea lane,
// or once the map holds 84 (a change of tribe too), it is refused, and the
// cell keeps the village it had where its new ground can hold one. Cells
// off either map are skipped. Returns the refused cells, in the order given.
std::vector<RefusedTake> TakeOtherCells(MapDocument& document, const MapGrid& other, const std::vector<QPoint>& cells);

}  // namespace arvenna

/*
 * Copies cells from another map into a document one cell at a time, through the document's own
 * edit calls: a village the new ground cannot hold is removed first, then the cell's look is set,
 * then the other map's village is placed if the placement rules allow it, else the cell is
 * collected as refused.
 */
#include "TakeOtherCells.h"

#include "ChangeKind.h"

namespace arvenna {

std::vector<RefusedTake> TakeOtherCells(MapDocument& document, const MapGrid& other, const std::vector<QPoint>& cells)
{
    std::vector<RefusedTake> refused;
    for (const QPoint& cell : cells) {
        const int x = cell.x();
        const int y = cell.y();
        if (!document.grid().contains(x, y) || !other.contains(x, y))
            continue;
        const Tile wanted = other.at(x, y);
        const Tile mine = document.grid().at(x, y);
        if (mine == wanted)
            continue;
        // The village goes first where the new ground cannot hold it, as
        // painting water over a village removes it.
        if (mine.tribe != 0 && (wanted.tribe == 0 || !CanHoldVillage(wanted)))
            document.removeVillage(x, y);
        document.setCellLook(x, y, LookOf(wanted));
        // Nothing more to do when the other map has no village here, or when the cell already
        // holds that tribe.
        if (wanted.tribe == 0 || wanted.tribe == document.grid().at(x, y).tribe)
            continue;
        // The list size is read anew for each cell, so villages placed earlier in this loop count
        // toward the limit.
        const VillageRefusal refusal = VillageRefusalFor(wanted, document.villages().size());
        if (refusal == VillageRefusal::None)
            document.placeVillage(x, y, wanted.tribe);
        else
            refused.push_back({cell, refusal});
    }
    return refused;
}

}  // namespace arvenna

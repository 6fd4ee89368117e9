/*
 * Replaces one look, a ground, an overlay or a village, with another over an area or the whole
 * map. CountReplace previews how many cells match and how many villages a ground change would
 * remove. ReplaceLookInArea makes the change as one Replace step inside a change batch, routing
 * each matching cell by the class of the replaced look and collecting refusals.
 */
#include "ReplaceLook.h"

#include "CellEdits.h"
#include "PaintRules.h"

namespace arvenna {

namespace {

// Calls visit(x, y) for each cell of `area` on a map of `size`, row by row
// within each rectangle of the area; for every cell when `area` is empty.
template <typename Visit> void ForEachCell(QSize size, const QRegion& area, Visit visit)
{
    const QRect map(QPoint(0, 0), size);
    const auto visitRect = [&visit](const QRect& cells) {
        for (int y = cells.top(); y <= cells.bottom(); ++y) {
            for (int x = cells.left(); x <= cells.right(); ++x)
                visit(x, y);
        }
    };
    // An empty area stands for the whole map.
    if (area.isEmpty()) {
        visitRect(map);
        return;
    }
    // Each rectangle is cut to the map, so parts of the area beyond it are skipped.
    for (const QRect& rect : area)
        visitRect(rect & map);
}

void ReplaceOverlay(MapDocument& document, int x, int y, const ReplaceChoices& choices, EditRefusals& refusals)
{
    // The old overlay is erased first; with nothing as the target, that erased cell is what gets
    // stored.
    const Tile without = EraseCell(document.grid().at(x, y), choices.from.entry);
    if (ClassOf(choices.to) == LookClass::Nothing) {
        document.setCellLook(x, y, without);
        return;
    }
    const Tile painted = PaintCell(without, choices.to.entry);
    // When painting does not yield the target look, the cell stays as it was and a refusal is
    // noted: ForestGround for a forest target, ReliefOnWater otherwise.
    if (!HasLook(painted, choices.to)) {
        refusals.add(choices.to.entry == PaletteEntry::Forest ? PaintRefusal::ForestGround
                                                              : PaintRefusal::ReliefOnWater);
        return;
    }
    document.setCellLook(x, y, painted);
}

void ReplaceCell(MapDocument& document, int x, int y, const ReplaceChoices& choices, EditRefusals& refusals)
{
    switch (ClassOf(choices.from)) {
    case LookClass::Ground:
        // Ground goes through the ordinary paint rules, cell by cell.
        ApplyEntryToCell(document, x, y, choices.to.entry, BrushAction::Paint);
        break;
    case LookClass::Overlay:
        ReplaceOverlay(document, x, y, choices, refusals);
        break;
    case LookClass::Village:
        // A village is removed for a Nothing target; otherwise its placement goes through the
        // refusals, which may turn it down.
        if (ClassOf(choices.to) == LookClass::Nothing)
            document.removeVillage(x, y);
        else
            refusals.placeVillage(document, QPoint(x, y), choices.to.tribe);
        break;
    case LookClass::Nothing:
        break;
    }
}

}  // namespace

ReplaceCount CountReplace(const MapDocument& document, const ReplaceChoices& choices, const QRegion& area)
{
    ReplaceCount count;
    const MapGrid& grid = document.grid();
    // Decided once by painting the target onto OceanTile: when the result cannot hold a village,
    // every matching cell that has one counts as a removal.
    const bool removesVillages =
        ClassOf(choices.to) == LookClass::Ground && !CanHoldVillage(PaintCell(OceanTile, choices.to.entry));
    ForEachCell(grid.size(), area, [&](int x, int y) {
        const Tile& cell = grid.at(x, y);
        if (!HasLook(cell, choices.from))
            return;
        ++count.cells;
        if (removesVillages && cell.tribe != 0)
            ++count.villagesRemoved;
    });
    return count;
}

bool ReplaceLookInArea(MapDocument& document, const ReplaceChoices& choices, const QRegion& area,
                       EditRefusals& refusals)
{
    // Refused pairs return false without opening an edit.
    if (!CanReplace(choices.from, choices.to))
        return false;
    document.beginEdit(EditKind::Replace);
    {
        const MapDocument::ChangeBatch batch(document);
        const MapGrid& grid = document.grid();
        // Each cell is matched against the grid as it is visited, after earlier cells may have
        // changed.
        ForEachCell(grid.size(), area, [&](int x, int y) {
            if (HasLook(grid.at(x, y), choices.from))
                ReplaceCell(document, x, y, choices, refusals);
        });
    }
    return document.endEdit();
}

}  // namespace arvenna

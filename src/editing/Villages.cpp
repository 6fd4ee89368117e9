#include "Villages.h"

#include "view/MainWindowDesign.h"

#include <cmath>

namespace arvenna {

namespace {

// The palette entry whose cell the mark stands on.
PaletteEntry EntryUnderMark(QPoint mark)
{
    const double row = mark.y() / double(PaletteCellPitch);
    const double column = mark.x() / double(PaletteCellPitch);
    return EntryAt(static_cast<int>(std::lround(PaletteColumns * row + column)));
}

}  // namespace

void VillageModeToggled(MainWindowControls& controls, ToolSettings& tools)
{
    // The brush takes over in village mode, and the chosen tool comes back
    // after it: a line or rectangle being dragged, or a Pick waiting for its
    // click, is dropped.
    tools.shapeDrag.reset();
    tools.picking = false;
    if (controls.villageButtonChecked) {
        controls.tribeChooserVisible = true;
        controls.terrainMarkVisible = false;
        tools.selectedTerrain = PaletteEntry::Village;
    } else {
        // Hidden, not closed, so that the chosen tribe survives.
        controls.tribeChooserVisible = false;
        controls.terrainMarkVisible = true;
        tools.selectedTerrain = EntryUnderMark(controls.terrainMark);
    }
}

void ChooseTribe(ToolSettings& tools, int index)
{
    if (index >= 0 && index < TribeCount)
        tools.currentTribe = index + 1;
}

void TribeChooserClosed(MainWindowControls& controls)
{
    controls.tribeChooserVisible = false;
}

void PlaceVillage(MapDocument& document, Platform& platform, QPoint cell, int tribe)
{
    const VillageRefusal refusal = VillageRefusalAt(document, cell);
    if (refusal == VillageRefusal::None)
        document.placeVillage(cell.x(), cell.y(), tribe);
    else
        ShowVillageRefusal(platform, refusal);
}

int CopyTribe(int tribe, int copy)
{
    return (tribe - 1 + copy) % TribeCount + 1;
}

std::vector<SymmetricVillage> SymmetricVillages(QPoint cell, int tribe, Symmetry symmetry, bool nextTribe,
                                                QSize mapSize)
{
    // A cell on a middle line is its own copy: the copies left take the
    // tribes one after the other.
    const std::vector<QPoint> cells = SymmetricCells(cell, symmetry, mapSize);
    std::vector<SymmetricVillage> copies;
    for (std::size_t copy = 0; copy < cells.size(); ++copy)
        copies.push_back({cells[copy], nextTribe ? CopyTribe(tribe, static_cast<int>(copy)) : tribe});
    return copies;
}

void PlaceVillages(MapDocument& document, const std::vector<SymmetricVillage>& villages, VillageRefusals& refusals)
{
    for (const SymmetricVillage& village : villages) {
        // A drag passes its cells again: a village already there is placed.
        if (document.grid().at(village.cell.x(), village.cell.y()).tribe == village.tribe)
            continue;
        const VillageRefusal refusal = VillageRefusalAt(document, village.cell);
        if (refusal == VillageRefusal::None)
            document.placeVillage(village.cell.x(), village.cell.y(), village.tribe);
        else
            refusals.add(village.cell, refusal);
    }
}

}  // namespace arvenna

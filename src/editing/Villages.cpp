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

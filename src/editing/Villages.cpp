#include "Villages.h"

#include "EditRefusals.h"
#include "view/MainWindowDesign.h"

#include <cmath>

namespace arvenna {

namespace {

// The palette entry whose cell the mark stands on.
int EntryUnderMark(QPoint mark)
{
    const double row = mark.y() / double(PaletteCellPitch);
    const double column = mark.x() / double(PaletteCellPitch);
    return static_cast<int>(std::lround(PaletteColumns * row + column));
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
        tools.selectedTerrain = VillageEntry;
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
    // The limit also refuses a change of tribe, though that would not add an entry.
    if (const std::optional<Refusal> refusal = VillageRefusalAt(document, cell)) {
        ShowRefusal(platform, *refusal);
        return;
    }
    document.placeVillage(cell.x(), cell.y(), tribe);
}

}  // namespace arvenna

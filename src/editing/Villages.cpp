#include "Villages.h"

#include "PaintRules.h"
#include "StatusLabels.h"
#include "view/MainWindowDesign.h"

#include <cmath>

namespace arvenna {

namespace {

void ShowRefusal(Platform& platform, const QString& text, const QString& title)
{
    platform.showMessage(text, title, MessageButtons::Ok, MessageIcon::Information);
}

// The palette entry whose cell the mark stands on.
int EntryUnderMark(QPoint mark)
{
    const double row = mark.y() / double(PaletteCellPitch);
    const double column = mark.x() / double(PaletteCellPitch);
    return static_cast<int>(std::lround(PaletteColumns * row + column));
}

}  // namespace

void VillageModeToggled(EditorState& state)
{
    MainWindowControls& controls = state.controls;
    if (controls.villageButtonChecked) {
        controls.tribeChooserVisible = true;
        controls.terrainMarkVisible = false;
        state.tools.selectedTerrain = VillageEntry;
    } else {
        // Hidden, not closed, so that the chosen tribe survives.
        controls.tribeChooserVisible = false;
        controls.terrainMarkVisible = true;
        state.tools.selectedTerrain = EntryUnderMark(controls.terrainMark);
    }
    DescribeTile(state);
}

void ChooseTribe(EditorState& state, int index)
{
    if (index >= 0 && index < TribeCount)
        state.tools.currentTribe = index + 1;
}

void TribeChooserClosed(EditorState& state)
{
    state.controls.tribeChooserVisible = false;
}

void PlaceVillage(EditorState& state, Platform& platform)
{
    MapDocument& document = state.document;
    const int x = state.view.cursorX;
    const int y = state.view.cursorY;
    if (!CanHoldVillage(document.grid().at(x, y))) {
        ShowRefusal(platform, QStringLiteral("Villages can't be placed on this terrain"),
                    QStringLiteral("Restriction"));
        return;
    }
    // Also refuses a change of tribe, though that would not add an entry.
    if (static_cast<int>(document.villages().size()) >= MaxPlacedVillages) {
        ShowRefusal(platform, QStringLiteral("You can not place more then %1 on the same map.").arg(MaxPlacedVillages),
                    QStringLiteral("Limit"));
        return;
    }
    document.placeVillage(x, y, state.tools.currentTribe);
}

}  // namespace arvenna

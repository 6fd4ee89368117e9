#include "Villages.h"

#include "PaintRules.h"
#include "core/MainWindowDesign.h"
#include "view/StatusText.h"
#include "view/TileRedraw.h"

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
        state.selectedTerrain = VillageEntry;
    } else {
        // Hidden, not closed, so that the chosen tribe survives.
        controls.tribeChooserVisible = false;
        controls.terrainMarkVisible = true;
        state.selectedTerrain = EntryUnderMark(controls.terrainMark);
    }
    DescribeTile(state);
}

void ChooseTribe(EditorState& state, int index)
{
    if (index >= 0 && index < TribeCount)
        state.controls.currentTribe = index + 1;
}

void TribeChooserClosed(EditorState& state)
{
    state.controls.tribeChooserVisible = false;
}

void PlaceVillage(EditorState& state, Platform& platform)
{
    const int x = state.cursorX;
    const int y = state.cursorY;
    Tile& cell = state.grid.at(x, y);
    if (!CanHoldVillage(cell)) {
        ShowRefusal(platform, QStringLiteral("Villages can't be placed on this terrain"),
                    QStringLiteral("Restriction"));
        return;
    }
    // Also refuses a change of tribe, though that would not add an entry.
    if (static_cast<int>(state.villages.size()) >= MaxPlacedVillages) {
        ShowRefusal(platform,
                    QStringLiteral("You can not place more then %1 on the same map.").arg(MaxPlacedVillages),
                    QStringLiteral("Limit"));
        return;
    }
    const auto tribe = static_cast<std::uint8_t>(state.controls.currentTribe);
    const Village village{tribe, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
    const bool hasEntry = cell.tribe != 0 && cell.villageIndex >= 0
                          && cell.villageIndex < static_cast<int>(state.villages.size());
    if (hasEntry)
        state.villages[cell.villageIndex] = village;  // keeps its place in the list
    else
        cell.villageIndex = AppendVillage(state.villages, village);
    cell.tribe = tribe;
    DrawTile(state, x, y);
}

bool RemoveVillageAt(EditorState& state, int x, int y)
{
    Tile& cell = state.grid.at(x, y);
    if (cell.tribe == 0)
        return false;
    RemoveVillageEntry(state.villages, state.grid, cell.villageIndex);
    cell.villageIndex = 0;
    cell.tribe = 0;
    return true;
}

}  // namespace arvenna

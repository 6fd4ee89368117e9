#include "PaletteSelection.h"

#include "Villages.h"
#include "core/MainWindowDesign.h"
#include "view/StatusText.h"

#include <algorithm>
#include <cmath>

namespace arvenna {

namespace {

// A cell's hit area starts halfway into the gap between two pictures.
constexpr double PaletteHitOffset = 2.0;
constexpr int PaletteRows = PaletteCellCount / PaletteColumns;

int PaletteCellIndex(double pixels)
{
    // One step beyond either end is enough to pick the first or last entry.
    const double index = std::floor((pixels - PaletteHitOffset) / PaletteCellPitch);
    return static_cast<int>(std::clamp(index, -1.0, double(PaletteRows)));
}

}  // namespace

void PressPalette(EditorState& state, QPointF position)
{
    MainWindowControls& controls = state.controls;
    if (!controls.terrainMarkVisible) {
        // Clearing the village button raises its click, which leaves village mode.
        controls.villageButtonChecked = false;
        VillageModeToggled(state);
    }

    int column = std::clamp(PaletteCellIndex(position.x()), 0, PaletteColumns - 1);
    int row = PaletteCellIndex(position.y());
    int entry = PaletteColumns * row + column;
    if (entry >= PaletteCellCount) {
        entry = PaletteCellCount - 1;
        row = PaletteRow(entry);
        column = PaletteColumn(entry);
    } else if (entry < 0) {
        entry = row = column = 0;
    }
    state.tools.selectedTerrain = entry;
    controls.terrainMark = QPoint(PaletteCellPitch * column, PaletteCellPitch * row);
    DescribeTile(state);
}

}  // namespace arvenna

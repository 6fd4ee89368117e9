#include "PaletteSelection.h"

#include "Villages.h"
#include "view/MainWindowDesign.h"

#include <algorithm>
#include <cmath>

namespace arvenna {

namespace {

// A cell's hit area starts halfway into the gap between two pictures.
constexpr int PaletteHitOffset = 2;
constexpr int PaletteRows = PaletteCellCount / PaletteColumns;

int PaletteCellIndex(double pixels)
{
    // One step beyond either end is enough to pick the first or last entry.
    const double index = std::floor((pixels - PaletteHitOffset) / PaletteCellPitch);
    return static_cast<int>(std::clamp(index, -1.0, double(PaletteRows)));
}

}  // namespace

std::optional<PaletteEntry> PaletteEntryAt(QPointF position)
{
    const int column = PaletteCellIndex(position.x());
    const int row = PaletteCellIndex(position.y());
    if (column < 0 || column >= PaletteColumns || row < 0 || row >= PaletteRows)
        return std::nullopt;
    return EntryAt(PaletteColumns * row + column);
}

QRect PaletteEntryArea(PaletteEntry entry)
{
    return QRect(PaletteCellPitch * PaletteColumn(entry) + PaletteHitOffset,
                 PaletteCellPitch * PaletteRow(entry) + PaletteHitOffset, PaletteCellPitch, PaletteCellPitch);
}

PaletteEntry NearestPaletteEntry(QPointF position)
{
    if (const std::optional<PaletteEntry> entry = PaletteEntryAt(position))
        return *entry;
    // Beside the cells a press takes the nearest column of its row; above them
    // the first entry and below them the last, whatever the column.
    const int column = std::clamp(PaletteCellIndex(position.x()), 0, PaletteColumns - 1);
    const int row = PaletteCellIndex(position.y());
    if (row < 0)
        return EntryAt(0);
    if (row >= PaletteRows)
        return EntryAt(PaletteCellCount - 1);
    return EntryAt(PaletteColumns * row + column);
}

void PressPalette(MainWindowControls& controls, ToolSettings& tools, QPointF position)
{
    ChoosePaletteEntry(controls, tools, NearestPaletteEntry(position));
}

void ChoosePaletteEntry(MainWindowControls& controls, ToolSettings& tools, PaletteEntry entry)
{
    if (!controls.terrainMarkVisible) {
        // Clearing the village button raises its click, which leaves village mode.
        controls.villageButtonChecked = false;
        VillageModeToggled(controls, tools);
    }
    tools.selectedTerrain = entry;
    controls.terrainMark = QPoint(PaletteCellPitch * PaletteColumn(entry), PaletteCellPitch * PaletteRow(entry));
}

}  // namespace arvenna

#pragma once

#include "editing/EditorState.h"

#include <QPointF>
#include <QRect>

#include <optional>

namespace arvenna {

// The entry whose cell's hit area holds `position` (pixels of the palette);
// none beside, above or below the cells. A press there chooses that entry.
std::optional<PaletteEntry> PaletteEntryAt(QPointF position);

// The entry a press at `position` chooses: the one there, or the nearest
// one when the press lies beside, above or below the cells.
PaletteEntry NearestPaletteEntry(QPointF position);

// The pixels of the palette whose press chooses `entry` (not the village), apart from
// the strips around the cells, which choose the nearest entry.
QRect PaletteEntryArea(PaletteEntry entry);

// A mouse press on the palette at `position` (pixels of the palette), with
// any button: chooses NearestPaletteEntry(position).
void PressPalette(MainWindowControls& controls, ToolSettings& tools, QPointF position);

// Chooses palette entry `entry` (not the village): leaves village mode and moves the
// palette mark onto the entry.
void ChoosePaletteEntry(MainWindowControls& controls, ToolSettings& tools, PaletteEntry entry);

}  // namespace arvenna

#pragma once

#include "EditorState.h"
#include "core/MapGrid.h"
#include "core/Platform.h"
#include "core/TerrainCatalog.h"
#include "view/MapLayers.h"

#include <QPoint>
#include <QString>

#include <vector>

namespace arvenna {

// What the status bar says about the tool in use while a map is open: what
// each button does with the chosen palette entry or tribe ("Shift+drag: paint
// Desert · Shift+right-drag: ... · drag: move the cursor"). Without a map it
// says how to get one.
QString ToolHint(const ToolSettings& tools, const TerrainCatalog& names, bool mapOpen);

// The palette's tooltip for `entry`: its name, then what choosing it does.
QString PaletteEntryTip(PaletteEntry entry, const TerrainCatalog& names);

// While the layer that the chosen entry paints is hidden (View menu), the
// hint begins with this: "Forest is hidden (View menu)"; empty otherwise.
QString HiddenLayerNote(const ToolSettings& tools, const MapLayers& layers, const TerrainCatalog& names);

// Only forests, rivers and relief can be erased: a ground or water entry
// erases nothing (it is painted over instead).
bool EntryErases(PaletteEntry entry);

// Why an erase that changed nothing changed nothing: the entry erases
// nothing, the cells had nothing of it, or there was no village to remove.
QString NothingErasedNote(const ToolSettings& tools, const TerrainCatalog& names);

// River and relief share one size flag in the map file, so painting a river
// on relief of the other size (or relief on such a river) changes the size of
// both. Says so for the first cell of `cells` where painting `entry` would;
// empty when no cell changes that way.
QString SharedFlagNote(const MapGrid& grid, const std::vector<QPoint>& cells, PaletteEntry entry,
                       const TerrainCatalog& names);

// The notes above, shown in the status bar. An erase stroke that made no
// step says why (not on a read-only map, which has said so already); the
// shared flag is told once for a stroke (ToolSettings::strokeNoted).
void NoteNothingErased(const EditorState& state, Platform& platform);
// Paint that a rule refuses on every cell it reaches (hills on ocean, forest
// on arctic) changes nothing that shows: the stroke, fill, line or rectangle
// says which rule at its end. FollowPaintRefusals notes the paint of `cells`
// in `tools` (strokeRefusal, strokeTookPaint) before it is applied, and
// NoteRefusedPaint says it once.
void FollowPaintRefusals(const MapGrid& grid, const std::vector<QPoint>& cells, ToolSettings& tools);
void NoteRefusedPaint(EditorState& state, Platform& platform);
void NoteSharedFlag(const MapGrid& grid, const std::vector<QPoint>& cells, ToolSettings& tools,
                    const TerrainCatalog& names, Platform& platform);

}  // namespace arvenna

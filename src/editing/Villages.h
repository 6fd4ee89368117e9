#pragma once

#include "EditorState.h"
#include "VillageRefusals.h"
#include "core/CellSymmetry.h"
#include "core/Platform.h"

#include <vector>

namespace arvenna {

// The village button was clicked (or set by another handler); its new state
// is controls.villageButtonChecked. Checked: the tribe chooser shows, the
// palette mark hides and painting places villages with the brush, whatever
// tool was chosen. Clear: the entry under the palette mark is chosen again,
// and so is the tool chosen before.
void VillageModeToggled(MainWindowControls& controls, ToolSettings& tools);

// The chooser's option `index` (0..7) was picked: tribe index + 1.
void ChooseTribe(ToolSettings& tools, int index);

// The chooser was closed with its close box: it hides, and village mode
// goes on with the tribe it had.
void TribeChooserClosed(MainWindowControls& controls);

// Places a village of `tribe` on `cell`, or gives an existing one that
// tribe, unless the terrain or the limit forbids it, which is said in a message.
void PlaceVillage(MapDocument& document, Platform& platform, QPoint cell, int tribe);

// The tribe of copy `copy` (0 the village itself) when each copy takes the
// next tribe in table order: after the last tribe comes the first.
int CopyTribe(int tribe, int copy);

// A village and the tribe it gets.
struct SymmetricVillage {
    QPoint cell;
    int tribe = 0;
};

// A village of `tribe` on `cell` and its symmetric copies on a map of
// `mapSize` cells, as SymmetricCells gives them: every copy keeps the
// tribe, or with `nextTribe` copy n takes CopyTribe(tribe, n).
std::vector<SymmetricVillage> SymmetricVillages(QPoint cell, int tribe, Symmetry symmetry, bool nextTribe,
                                                QSize mapSize);

// Places each village the terrain and the limit allow, in order; the others
// are counted in `refusals`, which says them once at the end of the edit. A
// cell that holds a village of that tribe already is left as it is.
void PlaceVillages(MapDocument& document, const std::vector<SymmetricVillage>& villages, VillageRefusals& refusals);

}  // namespace arvenna

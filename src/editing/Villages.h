#pragma once

#include "EditorState.h"
#include "VillageRefusals.h"
#include "core/CellSymmetry.h"
#include "core/Platform.h"
#include "core/VillageRules.h"  // CopyTribe, SymmetricVillages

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

// Places each village the terrain and the limit allow, in order; the others
// are counted in `refusals`, which says them once at the end of the edit. A
// cell that holds a village of that tribe already is left as it is.
void PlaceVillages(MapDocument& document, const std::vector<SymmetricVillage>& villages, VillageRefusals& refusals);

}  // namespace arvenna

#pragma once

#include "core/Platform.h"
#include "editing/EditorState.h"

namespace arvenna {

// The village button was clicked (or set by another handler); its new state
// is controls.villageButtonChecked. Checked: the tribe chooser shows, the
// palette mark hides and painting places villages. Clear: the entry under
// the palette mark is chosen again.
void VillageModeToggled(EditorState& state);

// The chooser's option `index` (0..7) was picked: tribe index + 1.
void ChooseTribe(EditorState& state, int index);

// The chooser was closed with its close box: it hides, and village mode
// goes on with the tribe it had.
void TribeChooserClosed(EditorState& state);

// Places a village of the chosen tribe on the cursor cell, or gives an
// existing one that tribe, unless the terrain or the limit forbids it. The
// caller redraws the changes.
void PlaceVillage(EditorState& state, Platform& platform);

}  // namespace arvenna

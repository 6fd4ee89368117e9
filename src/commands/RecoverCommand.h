#pragma once

#include "RecoveryKeeper.h"
#include "core/Platform.h"
#include "editing/EditorState.h"
#include "files/RecoveryFolder.h"

namespace arvenna {

// The question at start-up for each recovery copy that an editor no longer
// running left, oldest first: "Recover the unsaved changes to island.mp
// from 12:34?" Recover opens the map as it was, unsaved, with its file and
// read-only state, so that Save writes where it was meant to, and stops
// the questions; Discard removes the copy; Later keeps it for the next
// start. A copy that cannot be read is said so and removed. `keeper`
// watches the state's document.
void OfferRecoveredMaps(EditorState& state, Platform& platform, const RecoveryFolder& folder, RecoveryKeeper& keeper);

}  // namespace arvenna

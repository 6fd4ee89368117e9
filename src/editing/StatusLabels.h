#pragma once

#include "EditorState.h"

#include <QString>

namespace arvenna {

// Fills every status label's caption from its template with the cursor cell,
// the map size and the chosen palette entry. The window runs it when one of
// them changed.
void DescribeTile(EditorState& state, const QString& statusText = {});

}  // namespace arvenna

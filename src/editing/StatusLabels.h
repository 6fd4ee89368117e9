#pragma once

#include "EditorState.h"

#include <QString>

namespace arvenna {

// Fills every status label from its template with the cursor cell, the map
// size and the chosen palette entry.
void DescribeTile(EditorState& state, const QString& statusText = {});

}  // namespace arvenna

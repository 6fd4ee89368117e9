#pragma once

#include "core/Platform.h"
#include "editing/EditorState.h"
#include "generate/GeneratorSettings.h"

namespace arvenna {

// The settings a generate dialog's choices stand for; the size must be one
// the new-map dialog accepts.
GeneratorSettings SettingsOf(const GenerateChoices& choices);

// File, Generate: after the unsaved-map question, a generated map with its
// villages made from the choices of the generate dialog. Like New it has no
// file yet, counts as unsaved and starts with an empty history. A cancelled
// dialog changes nothing.
void RunGenerateMap(EditorState& state, Platform& platform);

}  // namespace arvenna

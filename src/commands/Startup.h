#pragma once

#include "core/Platform.h"
#include "editing/EditorState.h"

#include <QColor>
#include <QString>

#include <functional>

namespace arvenna {

// Turns the editing controls on or off; they stay on once a map exists.
void SetEditingEnabled(EditorState& state, bool enabled);

// The places where the window's layout and its status labels join start-up.
struct StartupHooks {
    std::function<void(EditorState&)> captureLayoutAnchors;
    std::function<void(EditorState&)> describeTile;
    QColor paletteBackground = QColor(212, 208, 200);
};

// The main window's Load: sets the start-up state, loads every picture and the
// configuration file and draws the palette. On a failure it reports what is
// missing, ends the program with status 1 and returns false.
bool RunStartup(EditorState& state, Platform& platform, const QString& programFolder, const StartupHooks& hooks);

}  // namespace arvenna

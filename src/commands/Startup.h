#pragma once

#include "core/Platform.h"
#include "editing/EditorState.h"

#include <QColor>
#include <QString>

#include <functional>

namespace arvenna {

// The places where the window's layout joins start-up.
struct StartupHooks {
    std::function<void(EditorState&)> captureLayoutAnchors;
    QColor paletteBackground = QColor(212, 208, 200);
};

// The main window's Load: sets the start-up state, loads every picture and the
// configuration file and draws the palette. Editing stays disabled while the
// document is empty; the window fills the status labels afterwards. On a failure it reports what is
// missing, ends the program with status 1 and returns false.
bool RunStartup(EditorState& state, Platform& platform, const QString& programFolder, const StartupHooks& hooks);

}  // namespace arvenna

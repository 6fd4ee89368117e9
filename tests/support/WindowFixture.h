#pragma once

// Helpers for the tests of the main window.

#include "app/MainWindow.h"
#include "commands/Startup.h"
#include "core/MapGrid.h"
#include "support/ProgramFolder.h"
#include "view/Viewport.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPoint>

#include <utility>

namespace arvenna::testing {

// Starts the window with the program's pictures and shows `grid` as a map
// made in place, as New would make it. False when start-up failed.
inline bool ShowMapInWindow(MainWindow& window, MapGrid grid)
{
    if (!window.start(BuiltProgramFolder()))
        return false;
    EditorState& state = window.state();
    state.document.replaceMap(std::move(grid), {}, {}, false, false);
    window.show();
    return true;
}

// The middle of cell (x, y) on the map at full size.
inline QPoint CellCentre(int x, int y)
{
    return QPoint(x * 32 + 16, y * 32 + 16);
}

// A move with buttons held, which QTest::mouseMove cannot send.
inline void DragTo(QWidget* widget, QPoint at, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, buttons, modifiers);
    QApplication::sendEvent(widget, &move);
}

}  // namespace arvenna::testing

#include "BenchmarkSupport.h"

#include "commands/Startup.h"
#include "core/LoadTerrainCatalog.h"
#include "editing/StatusLabels.h"
#include "view/RedrawCells.h"

#include <QCoreApplication>
#include <QPaintEvent>

#include <cstdlib>

namespace arvenna {

ProgramPictures::ProgramPictures()
{
    if (LoadPictureSets(ProgramFolder, sets) || LoadTerrainCatalog(ProgramFolder, catalog))
        std::abort();
}

const ProgramPictures& LoadedPictures()
{
    static const ProgramPictures pictures;
    return pictures;
}

bool PaintCounter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        ++paints;
        lastArea = static_cast<QPaintEvent*>(event)->rect();
    }
    return QObject::eventFilter(watched, event);
}

WindowStandIn::WindowStandIn(EditorState& state)
{
    connect(&state.document.events(), &DocumentEvents::cellsChanged, this, [this, &state](const MapChanges& changes) {
        redrawnCells += CellsToRedraw(changes, state.document.size()).cells.size();
        if (!state.document.editOpen())
            DescribeTile(state);
    });
    connect(&state.view.cursor.events(), &CursorEvents::moved, this, [&state] { DescribeTile(state); });
}

EditorState& OpenMapInWindow(MainWindow& window, MapGrid grid)
{
    if (!window.start(ProgramFolder))
        std::abort();
    EditorState& state = window.state();
    state.document.replaceMap(std::move(grid), {}, {}, false, false);
    return state;
}

void ShowWindow(MainWindow& window)
{
    window.showState();
    window.show();
    QCoreApplication::processEvents();
}

}  // namespace arvenna

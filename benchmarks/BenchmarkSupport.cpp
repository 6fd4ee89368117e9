#include "BenchmarkSupport.h"

#include "commands/Startup.h"
#include "core/LoadTerrainCatalog.h"
#include "view/TileRedraw.h"
#include "view/Viewport.h"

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

EditorState& OpenMapInWindow(MainWindow& window, MapGrid grid)
{
    if (!window.start(ProgramFolder))
        std::abort();
    EditorState& state = window.state();
    state.document.replaceMap(std::move(grid), {}, {}, false, false);
    SetEditingEnabled(state, true);
    SizeMapSurface(state.view, state.document.size());
    DrawAllTiles(state.view);
    return state;
}

void ShowWindow(MainWindow& window)
{
    window.showState();
    window.show();
    QCoreApplication::processEvents();
}

}  // namespace arvenna

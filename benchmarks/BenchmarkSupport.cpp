#include "BenchmarkSupport.h"

#include "commands/Startup.h"
#include "core/LoadTerrainCatalog.h"
#include "editing/StatusLabels.h"
#include "view/RedrawCells.h"

#include <QCoreApplication>
#include <QFile>
#include <QPaintEvent>

#include <cstdint>
#include <cstdlib>
#include <random>

namespace arvenna {

ProgramPictures::ProgramPictures()
{
    // A true result from either call aborts; the catalog is not loaded once the sets have failed.
    if (LoadPictureSets(ProgramFolder, sets) || LoadTerrainCatalog(ProgramFolder, catalog))
        std::abort();
}

const ProgramPictures& LoadedPictures()
{
    // Built on the first call only, so the loading cost stays out of any later timed loop.
    static const ProgramPictures pictures;
    return pictures;
}

bool PaintCounter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        ++paints;
        lastArea = static_cast<QPaintEvent*>(event)->rect();
    }
    // Counts without consuming: the base filter returns false, so the widget still paints.
    return QObject::eventFilter(watched, event);
}

WindowStandIn::WindowStandIn(EditorState& state)
{
    connect(&state.document.events(), &DocumentEvents::cellsChanged, this, [this, &state](const MapChanges& changes) {
        // Each announced change adds its redraw cell count; the labels are refreshed only when no
        // edit is open.
        redrawnCells += CellsToRedraw(changes, state.document.size()).cells.size();
        if (!state.document.editOpen())
            DescribeTile(state);
    });
    connect(&state.view.cursor.events(), &CursorEvents::moved, this, [&state] { DescribeTile(state); });
}

MapGrid RandomCells(int side, unsigned seed, bool villages)
{
    std::mt19937 random(seed);
    MapGrid grid(side, side);
    for (Tile& t : grid.cells()) {
        // The kind falls in 0..2, and the terrain's range follows it.
        t.kind = static_cast<std::uint8_t>(random() % 3);
        t.terrain = static_cast<std::uint8_t>(t.kind == SpecialTerrain ? random() % SpecialTerrainCount
                                                                       : random() % LandTerrainCount);
        t.hills = random() % 2;
        t.river = random() % 2;
        t.major = static_cast<std::uint8_t>(random() % 2);
        if (villages)
            t.tribe = static_cast<std::uint8_t>(random() % (TribeCount + 1));
    }
    return grid;
}

void WriteRandomMapFile(const QString& path, int side)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
    // The header is three 16-bit values in host byte order.
    const std::int16_t header[] = {std::int16_t(side), std::int16_t(side), 4};
    file.write(reinterpret_cast<const char*>(header), sizeof header);
    std::mt19937 random(7);
    QByteArray row(side, '\0');
    for (int y = 0; y < side; ++y) {
        for (char& byte : row)
            byte = static_cast<char>(random() & 0xEF);
        file.write(row);
    }
    // Each row is written, then reused: side random rows, then 2 * side zero rows, so side 1000
    // gives 6 + 3,000,000 bytes.
    row.fill('\0');
    for (int y = 0; y < 2 * side; ++y)
        file.write(row);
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
    // Runs the pending show and paint events before returning.
    QCoreApplication::processEvents();
}

}  // namespace arvenna

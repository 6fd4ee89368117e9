#pragma once

// What the benchmarks share: the built program's folder and art, a count of
// paints, and the main window with a map open in it.

#include "app/MainWindow.h"
#include "core/MapGrid.h"
#include "core/PictureSets.h"
#include "core/TerrainCatalog.h"
#include "editing/EditorState.h"

#include <QObject>
#include <QRect>
#include <QString>

namespace arvenna {

// The folder of the built program, with kelvor.txt and the pictures.
inline const QString ProgramFolder = QStringLiteral(ARVENNA_APP_DIR "/");

struct ProgramPictures {
    ProgramPictures();  // aborts when they cannot be loaded
    PictureSets sets;
    TerrainCatalog catalog;
};

// The pictures and catalog of the program folder, loaded once.
const ProgramPictures& LoadedPictures();

// Counts the paint events of the watched widget, to show that the measured
// repaints really paint.
class PaintCounter : public QObject {
public:
    int paints = 0;
    QRect lastArea;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// What the window does when the document and the cursor announce a change,
// for the benchmarks of the logic without a window: the cells to draw again
// and, outside a stroke, the labels. The state must keep its place.
class WindowStandIn : public QObject {
public:
    explicit WindowStandIn(EditorState& state);
    std::size_t redrawnCells = 0;  // counted, so that the work is not optimised away
};

// A map of `side` x `side` cells whose every cell takes random fields (with
// a random tribe or none when `villages`), so that neighbouring cells seldom
// look alike; the same `seed` gives the same map.
MapGrid RandomCells(int side, unsigned seed, bool villages);

// A random map file of `side` x `side` cells, written in pieces, so that
// writing it leaves nothing behind in the process.
void WriteRandomMapFile(const QString& path, int side);

// Starts the window on the program folder and puts `grid` in it as Open would
// leave it, every cell to be drawn; not shown yet. Aborts when the start fails.
EditorState& OpenMapInWindow(MainWindow& window, MapGrid grid);

// Shows the window with its state and lets it paint.
void ShowWindow(MainWindow& window);

}  // namespace arvenna

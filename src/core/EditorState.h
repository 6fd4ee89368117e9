#pragma once

#include "LayoutAnchor.h"
#include "MapDocument.h"
#include "MapTool.h"
#include "PaletteEntry.h"
#include "PictureSets.h"
#include "TerrainCatalog.h"

#include <QImage>
#include <QPoint>
#include <QRectF>
#include <QSize>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace arvenna {

constexpr double FullTileSize = 32.0;

enum BrushShape : int { SquareBrush = 1, CrossBrush = 2 };

// The cells whose look must be drawn again: DrawTile adds to it, the window
// repaints them and clears it.
struct TileRedraws {
    bool wholeMap = false;
    std::vector<QPoint> cells;
    QRect area;  // a block of cells, in cell units, drawn again as a whole

    bool empty() const { return !wholeMap && cells.empty() && area.isEmpty(); }
    void clear()
    {
        wholeMap = false;
        cells.clear();
        area = QRect();
    }
};

// The map cursor frame on the map surface.
struct CursorFrame {
    static inline const QString Freeze = QStringLiteral("FREEZE");
    bool visible = false;
    QString tag = Freeze;  // the blink timer leaves a frozen frame alone
    QRectF rect{256, 212, 33, 33};
};

// The state of the main window's controls that the logic sets; the window
// shows it after every event.
struct MainWindowControls {
    QPoint terrainMark{0, 0};  // top-left of the palette mark, pixels of the palette
    bool terrainMarkVisible = true;
    QImage palette;  // the palette surface, drawn once at start-up

    std::array<QString, 4> labelTags;  // templates, Label(0)..Label(3)
    std::array<QString, 4> labelCaptions;
    int labelRefreshes = 0;  // DescribeTile runs so far; the window sets captions only after one

    QString villageButtonCaption = QStringLiteral("Indian Village");
    bool villageButtonChecked = false;
    bool tribeChooserVisible = false;

    int checkedZoomLevel = 1;  // 1..4

    // The map surface inside its container, and the scroll bars.
    QSize mapSurfaceSize{525, 453};
    QPoint mapSurfacePosition{0, 0};
    int hScrollMaximum = 0;
    int vScrollMaximum = 0;
    int hScrollValue = 0;
    int vScrollValue = 0;
    int scrollSmallChange = 1;
    int scrollLargeChange = 10;
};

// What start-up loaded: read-only for the rest of the run.
struct LoadedResources {
    QString appPath;  // the program's folder, ending in a separator
    PictureSets pictures;
    TerrainCatalog catalog;  // terrainNames, forestNames and the tribe table
    std::vector<LayoutAnchor> anchors;
};

// How the next stroke paints.
struct ToolSettings {
    int brushSize = 0;  // reach of the square brush: 0, 1, 2 for 1x1, 3x3, 5x5
    int brushShape = SquareBrush;
    int selectedTerrain = 0;  // palette entry 0..15, or 16 in village mode
    int currentTribe = 1;     // the tribe chooser's selection, 1..8
    // The cell the brush last painted in the stroke under way, so that a
    // fast drag paints the cells in between; none between strokes.
    std::optional<QPoint> strokeCell;
    // A stroke taken back for want of memory paints no more until the release.
    bool strokeAbandoned = false;
    MapTool tool = MapTool::Brush;
    MapTool toolBeforePick = MapTool::Brush;  // Pick goes back to it after one click
    std::optional<ShapeDrag> shapeDrag;       // a line or rectangle between press and release
};

// How the map is shown: zoom, the cursor cell and its frame, and the cells
// to draw again.
struct ViewState {
    double tileSize = FullTileSize;  // pixels per cell; 32 divided by the zoom level
    int mapOriginTop = 0;
    int mapOriginLeft = 0;
    int cursorX = 0;
    int cursorY = 0;
    CursorFrame selected;
    TileRedraws redraws;
};

// Everything the main window keeps from one event to the next, in parts;
// a function takes the parts it uses.
struct EditorState {
    bool mapOpen = false;
    MapDocument document;  // the map, its villages, its file and its unsaved state
    LoadedResources loaded;
    ToolSettings tools;
    ViewState view;
    MainWindowControls controls;

    int mapWidth() const { return document.width(); }
    int mapHeight() const { return document.height(); }
};

}  // namespace arvenna

#pragma once

#include "CellGeometry.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

#include <array>
#include <vector>

namespace arvenna {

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

// How the map is shown: zoom, the map surface inside its container and the
// scroll bars, the cursor cell and its frame, and the cells to draw again.
struct ViewState {
    double tileSize = FullTileSize;  // pixels per cell; 32 divided by the zoom level
    int checkedZoomLevel = 1;        // 1..4
    int mapOriginTop = 0;
    int mapOriginLeft = 0;
    QSize mapSurfaceSize{525, 453};
    QPoint mapSurfacePosition{0, 0};
    int hScrollMaximum = 0;
    int vScrollMaximum = 0;
    int hScrollValue = 0;
    int vScrollValue = 0;
    int scrollSmallChange = 1;
    int scrollLargeChange = 10;
    int cursorX = 0;
    int cursorY = 0;
    CursorFrame selected;
    TileRedraws redraws;
};

// The side panel's controls that the logic sets: the palette and its mark,
// the status labels, the village button and the tribe chooser.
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
};

}  // namespace arvenna

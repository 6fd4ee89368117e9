#pragma once

#include "CellGeometry.h"
#include "Cursor.h"
#include "GridLines.h"
#include "MapLayers.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

#include <array>

namespace arvenna {

// How the map is shown: zoom, the map surface inside its container and the
// scroll bars, and the cursor.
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
    Cursor cursor;
    MapLayers layers;  // what the map view draws (View menu)
    QRgb gridColour = DefaultGridColour;
};

// The side panel's controls that the logic sets: the palette and its mark,
// the status labels, the village button and the tribe chooser.
struct MainWindowControls {
    QPoint terrainMark{0, 0};  // top-left of the palette mark, pixels of the palette
    bool terrainMarkVisible = true;
    QImage palette;  // the palette surface, drawn once at start-up

    std::array<QString, 4> labelTags;  // templates, Label(0)..Label(3)
    std::array<QString, 4> labelCaptions;

    QString villageButtonCaption = QStringLiteral("Indian Village");
    bool villageButtonChecked = false;
    bool tribeChooserVisible = false;
};

}  // namespace arvenna

#pragma once

#include "BrushShape.h"
#include "MapTool.h"
#include "core/MapDocument.h"
#include "core/PaletteEntry.h"
#include "core/PictureSets.h"
#include "core/TerrainCatalog.h"
#include "view/LayoutAnchor.h"
#include "view/ViewState.h"

#include <QPoint>

#include <optional>
#include <vector>

namespace arvenna {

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
    BrushShape brushShape = BrushShape::Square;
    int selectedTerrain = 0;  // palette entry 0..15, or 16 in village mode
    int currentTribe = 1;     // the tribe chooser's selection, 1..8
    // The cell the brush last painted in the stroke under way, so that a
    // fast drag paints the cells in between; none between strokes.
    std::optional<QPoint> strokeCell;
    // A stroke taken back for want of memory paints no more until the release.
    bool strokeAbandoned = false;
    // The stroke under way erases; one that made no change says why.
    bool strokeErases = false;
    // The stroke under way has told that river and relief share their size.
    bool strokeNoted = false;
    // The tool chosen for terrain. Village mode paints with the brush and
    // Pick lasts one click, so the tool in use is tool(): this one comes back
    // when village mode ends or Pick has picked.
    MapTool chosenTool = MapTool::Brush;
    bool picking = false;                // Pick waits for its click
    std::optional<ShapeDrag> shapeDrag;  // a line or rectangle between press and release

    bool villageMode() const { return selectedTerrain == VillageEntry; }
    // The tool a click on the map uses, which the Tools menu and the status bar show.
    MapTool tool() const
    {
        if (picking)
            return MapTool::Pick;
        return villageMode() ? MapTool::Brush : chosenTool;
    }
};

// Everything the main window keeps from one event to the next, in parts;
// a function takes the parts it uses.
struct EditorState {
    MapDocument document;  // the map, its villages, its file and its unsaved state
    LoadedResources loaded;
    ToolSettings tools;
    ViewState view;
    MainWindowControls controls;

    int mapWidth() const { return document.width(); }
    int mapHeight() const { return document.height(); }
};

}  // namespace arvenna

#pragma once

#include "BrushShape.h"
#include "EditRefusals.h"
#include "FloatingPaste.h"
#include "MapTool.h"
#include "Selecting.h"
#include "VillageRefusals.h"
#include "core/CellSymmetry.h"
#include "core/MapDocument.h"
#include "core/PaletteEntry.h"
#include "core/PictureSets.h"
#include "core/TerrainCatalog.h"
#include "view/LayoutAnchor.h"
#include "view/ViewState.h"

#include <QPoint>
#include <QRandomGenerator>

#include <cstdint>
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
    int brushSize = 1;  // cells across the square or round brush, 1..15; 1x1, 3x3, 5x5 are 1, 3, 5
    BrushShape brushShape = BrushShape::Square;
    // The chance of each cell under the brush, line or rectangle to be
    // painted or erased, 10..100; 100 paints every cell.
    int scatterPercent = 100;
    // Strokes, fills, lines, rectangles and villages are repeated at the
    // symmetric cells, while the map's shape allows the symmetry chosen.
    Symmetry symmetry = Symmetry::Off;
    bool copiesTakeNextTribe = false;                     // each village copy takes the next tribe in table order
    bool fillGroundOnly = false;                          // Fill floods the ground whatever the overlays on it
    PaletteEntry selectedTerrain = PaletteEntry::Tundra;  // PaletteEntry::Village in village mode
    int currentTribe = 1;                                 // the tribe chooser's selection, 1..8
    // The cell the brush last painted in the stroke under way, so that a
    // fast drag paints the cells in between; none between strokes.
    std::optional<QPoint> strokeCell;
    // A stroke taken back for want of memory paints no more until the release.
    bool strokeAbandoned = false;
    // The stroke under way erases; one that made no change says why.
    bool strokeErases = false;
    // How the paint of the stroke, fill, line or rectangle under way went:
    // the rule that refused it on a cell, and whether a cell took it. One
    // that every cell refused says why when it ends.
    std::optional<PaintRefusal> strokeRefusal;
    bool strokeTookPaint = false;
    // The stroke under way has told that river and relief share their size.
    bool strokeNoted = false;
    // Each stroke, line and rectangle scatters by a seed of its own, taken
    // from here when it begins (NextStrokeSeed).
    std::uint64_t strokeSeeds = QRandomGenerator::global()->generate64();
    std::uint64_t strokeSeed = 0;
    // Villages a symmetric stroke could not place, said once at its release.
    VillageRefusals strokeRefusals;
    // The tool chosen for terrain. Village mode paints with the brush and
    // Pick lasts one click, so the tool in use is tool(): this one comes back
    // when village mode ends or Pick has picked.
    MapTool chosenTool = MapTool::Brush;
    bool picking = false;                // Pick waits for its click
    std::optional<ShapeDrag> shapeDrag;  // a line or rectangle between press and release
    std::optional<SelectDrag> selectDrag;  // a rectangle of the Select tool between press and release
    // A paste following the pointer, or the selection dragged by the Select tool.
    std::optional<FloatingPaste> floating;

    bool villageMode() const { return selectedTerrain == PaletteEntry::Village; }
    // The symmetry the tools apply on a map of `mapSize` cells: the one
    // chosen, or none where it does not fit the map.
    Symmetry symmetryOn(QSize mapSize) const { return SymmetryFits(symmetry, mapSize) ? symmetry : Symmetry::Off; }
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

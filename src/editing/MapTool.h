#pragma once

#include <QPoint>

namespace arvenna {

// What a Shift-click on the map does: paint under the brush, flood a region,
// draw a line or a filled rectangle of brush stamps, or take a palette entry
// from the map. Select and Magic Wand choose cells with a plain click or
// drag (Shift adds, Ctrl takes away).
enum class MapTool { Brush, Fill, Line, Rectangle, Pick, Select, MagicWand };

// A line or rectangle being dragged: from the pressed cell to the cell under
// the mouse. Nothing changes on the map until the release.
struct ShapeDrag {
    QPoint from;
    QPoint to;
    bool erase = false;  // Shift with the right button
};

}  // namespace arvenna

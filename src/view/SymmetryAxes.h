#pragma once

#include "core/CellSymmetry.h"

#include <QPoint>
#include <QSize>

#include <optional>

namespace arvenna {

// Where the symmetry in use is drawn over the map, in pixels of the map
// surface: a mirror's axis through the middle of the map (between two
// columns or rows, or through the middle of the middle one), and for a turn
// both middle lines with the centre it turns about.
struct SymmetryAxes {
    std::optional<int> column;  // x of a vertical axis
    std::optional<int> row;     // y of a horizontal axis
    bool turn = false;          // the lines only guide; the centre marks the turn
    QPoint centre;              // the middle of the map

    bool empty() const { return !column && !row; }
    friend bool operator==(const SymmetryAxes&, const SymmetryAxes&) = default;
};

SymmetryAxes AxesOf(Symmetry symmetry, QSize mapCells, double tileSize);

}  // namespace arvenna

#pragma once

#include "VillageRefusals.h"
#include "core/CellBlock.h"
#include "core/MapDocument.h"
#include "core/Platform.h"

#include <QPoint>

#include <cstdint>

namespace arvenna {

struct EditorState;

// Cells that float over the map, following the pointer, until they are
// placed: a paste, or the selection being dragged by the Select tool. The
// map does not change until then. The block stops at the map's edges: a
// block that fits on the map stays wholly on it, and one larger than the
// map keeps covering it whole on that side.
struct FloatingPaste {
    CellBlock block;
    QPoint at;       // the map cell under the block's top left corner
    QPoint pointer;  // the cell under the pointer
    QPoint grab;     // from the cell under the pointer to where `at` would be without the edges
    // Another value for every block and every turn of it, so that a view
    // knows when to draw the block afresh.
    std::uint64_t version = 0;
    // The selection being moved: where it stood. None for a paste.
    std::optional<QPoint> movedFrom;

    QRect cells() const { return QRect(at, block.size); }
};

// A paste of `block`, held by its middle under the pointer at `cell`, on a
// map of `mapSize` cells.
FloatingPaste FloatingBlock(CellBlock block, QPoint cell, QSize mapSize);

// The selection of `document` lifted to be dragged, held at `cell`.
FloatingPaste MovingSelection(const MapDocument& document, QPoint cell);

// The block follows the pointer to `cell`, up to the map's edges.
void FollowPointer(FloatingPaste& floating, QPoint cell, QSize mapSize);

// X, Y, Z and Shift+Z while it floats: the block turns about its middle,
// and a quarter turn that would reach over an edge moves back onto the map.
void TurnFloating(FloatingPaste& floating, BlockTurn turn, QSize mapSize);

// Shift+click: the floating paste is placed as one step, on a map that may
// change; the villages the rules refuse are said in one message. A block
// larger than the map asks first, naming the cells and villages that would
// be left out; Cancel keeps it floating. It stops floating otherwise,
// unless the map is read-only.
void PlaceFloating(EditorState& state, Platform& platform);

}  // namespace arvenna

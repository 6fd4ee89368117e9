#pragma once

#include "core/MapChanges.h"

#include <QSize>

namespace arvenna {

// The cells a view draws again when the document announces `changes`: each
// changed cell and its four neighbours, whose relief and river join it, each
// once and inside a map of `mapCells`. A change too large to list gives its
// area grown by one cell.
MapChanges CellsToRedraw(const MapChanges& changes, QSize mapCells);

}  // namespace arvenna

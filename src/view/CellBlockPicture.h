#pragma once

#include "MapRenderer.h"
#include "core/CellBlock.h"
#include "core/MapGrid.h"

#include <QImage>

namespace arvenna {

// The block as a map of its own: its cells, each village marking its cell.
MapGrid BlockGrid(const CellBlock& block);

// The cell size of the block's picture for the clipboard: full size, or as
// large as keeps its longer side within LargestPictureSide pixels.
constexpr int LargestPictureSide = 8192;
double PictureTileSize(QSize blockSize);

// The block as the editor draws it at `tileSize` pixels a cell, the cells
// that do not belong to it transparent.
QImage CellBlockPicture(const CellBlock& block, MapRenderer& renderer, double tileSize);

}  // namespace arvenna

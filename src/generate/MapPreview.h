#pragma once

#include "core/MapGrid.h"
#include "core/TerrainCatalog.h"

#include <QImage>

namespace arvenna {

// The preview scales of the generate dialog, in pixels per cell.
constexpr int SmallestPreviewScale = 1;
constexpr int LargestPreviewScale = 4;

// A small picture of a map in flat colours, `scale` pixels per cell: ground,
// forest, water and ice by colour, relief darker, rivers blue, villages in
// their tribe's colour from `tribeColours`. Fast enough to follow every
// change in a dialog.
QImage MapPreview(const MapGrid& grid, int scale, const TribeColourTable& tribeColours);

// The flat colour of a cell in those pictures.
QRgb PreviewColour(const Tile& tile, const TribeColourTable& tribeColours);
// The colour of the cell's ground, forest, relief and river, whatever its village.
QRgb LandPreviewColour(const Tile& tile);

// A map in the same colours, a pixel a cell, or for a map larger than `most`
// pixels each way a cell sampled for each pixel, so that a map of millions of
// cells makes a picture the size of a dialog's preview at once.
QImage MapThumbnail(const MapGrid& grid, QSize most, const TribeColourTable& tribeColours);

}  // namespace arvenna

#pragma once

#include "ImageRowWriter.h"

#include <QImage>
#include <QRect>

#include <functional>
#include <optional>

namespace arvenna {

class MapGrid;
class MapRenderer;

// The Zoom menu's level (1..4) by the name the command line gives it:
// "full", "half", "third" or "quarter".
std::optional<int> ZoomLevelNamed(const QString& name);

// Cell rows drawn at once: as many as fit a band of about this many pixels
// (at least one), so memory stays bounded whatever the map's size, and a
// band is still in the processor's cache when the encoder reads it.
constexpr qsizetype BandPixelBudget = qsizetype{1} << 18;

// Called after each band with the picture rows written so far and in all.
using RenderProgress = std::function<void(int rowsWritten, int rowsTotal)>;
// Asked after each band; true stops the render, which then returns false.
using RenderCancelled = std::function<bool()>;
// Draws over a band once its cells are drawn: `band` (RGB32) shows the
// pixels `area` of the map surface, its top-left corner at the band's (0, 0),
// the cell rows firstRow..endRow - 1. For marks a picture adds to the map.
using BandOverlay = std::function<void(QImage& band, const QRect& area, int firstRow, int endRow)>;

// Draws `cells` of the map at `tileSize` exactly as the editor's view does,
// band of cell rows by band, into the picture file `path` through the writer:
// begins it (with the palette of the cells' colours when the writer keeps
// one and they fit, and no overlay draws colours of its own), hands it every
// band and finishes it.
bool WriteMapImage(const MapGrid& grid, MapRenderer& renderer, const QRect& cells, double tileSize,
                   ImageRowWriter& writer, const QString& path, const RenderProgress& progress = {},
                   const RenderCancelled& cancelled = {}, const BandOverlay& overlay = {});

}  // namespace arvenna

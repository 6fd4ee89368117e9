#pragma once

#include "CellImageCache.h"
#include "MapLayers.h"
#include "ScaledPictures.h"

#include <QImage>
#include <QRect>
#include <QRgb>

#include <vector>

namespace arvenna {

class MapGrid;

// Draws the part of the map surface that a rectangle exposes, cell by cell
// from the grid, so that no picture of the whole map is ever held: memory
// depends on the exposed area, not on the map.
class MapRenderer {
public:
    // The pictures must outlive the renderer and stay unchanged.
    MapRenderer(const PictureSets& pictures, const TribeTable& tribes,
                std::size_t cachePixelBudget = CellImageCache::DefaultPixelBudget);

    // Draws `area` of the surface (pixels of the map surface at tileSize per
    // cell) into `target` (RGB32, at least as large as the area), the area's
    // top-left corner at the target's (0, 0). Only the cells that meet the area
    // are looked at; what lies beyond the map is filled with `background`.
    void render(const MapGrid& grid, double tileSize, const QRect& area, QImage& target, QRgb background);

    // The layers drawn from now on; all at first.
    void setLayers(const MapLayers& layers) { layers_ = layers; }

    // The pictures at one cell size, scaled on first use.
    const ScaledPictures& picturesFor(QSize cellSize);

    CellImageCache& cache() { return cache_; }

private:
    const std::uint32_t* composedCell(std::uint32_t lookKey, const struct CellLook& look, QSize cellSize);

    const PictureSets& pictures_;
    const TribeTable& tribes_;
    std::vector<ScaledPictures> scaled_;  // a handful: one or four cell sizes per zoom level
    CellImageCache cache_;
    std::vector<std::uint32_t> scratch_;  // a cell too large for the cache
    std::vector<int> columnEdges_;
    MapLayers layers_;
};

}  // namespace arvenna

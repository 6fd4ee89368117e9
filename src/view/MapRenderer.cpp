/*
 * Paints a rectangle of the map surface into a target image whose (0, 0) is the area's top-left
 * corner. Pixels beyond the map get the background. Each cell meeting the area is copied from a
 * picture of its look composed at the cell's exact pixel size. Composed cells are cached by look
 * key and size, and scaled picture sets are kept one per cell size. Layers hidden by layers_ are
 * stripped from a look before its key is taken, so a hidden and a shown variant compose and cache
 * separately.
 */
#include "MapRenderer.h"

#include "CellDrawing.h"
#include "CellGeometry.h"
#include "CellLook.h"
#include "core/MapGrid.h"

#include <QRegion>

#include <algorithm>
#include <cstring>

namespace arvenna {

namespace {

// Cell sizes differ only by a pixel at a third of full size, yet a cell's
// pixels depend on them: the size is part of the key.
std::uint64_t CacheKey(std::uint32_t lookKey, QSize cellSize)
{
    // The look key sits below bit 21, the width in bits 32..43 and the height from bit 44 on, so
    // the keys stay distinct for widths below 4096. Look 5 at 11×10 gives 5 | 11 << 32 | 10 << 44.
    return std::uint64_t{lookKey} | std::uint64_t(cellSize.width()) << 32 | std::uint64_t(cellSize.height()) << 44;
}

void FillBeyondMap(QImage& target, const QRect& area, const QRect& mapPixels, QRgb background)
{
    // When the whole area lies on the map, there is nothing to fill.
    if (mapPixels.contains(area))
        return;
    // The rectangles of the area outside the map are offset by the area's corner to find their
    // target pixels, and the alpha is forced opaque.
    for (const QRect& beyond : QRegion(area).subtracted(mapPixels)) {
        for (int y = beyond.top(); y <= beyond.bottom(); ++y)
            std::fill_n(reinterpret_cast<std::uint32_t*>(target.scanLine(y - area.top()))
                            + (beyond.left() - area.left()),
                        beyond.width(), background | 0xff000000u);
    }
}

}  // namespace

MapRenderer::MapRenderer(const PictureSets& pictures, const TribeTable& tribes, std::size_t cachePixelBudget)
    : pictures_(pictures), tribes_(tribes), cache_(cachePixelBudget)
{}

const ScaledPictures& MapRenderer::picturesFor(QSize cellSize)
{
    // Picture sets are scaled only on the first request for a given cell size.
    for (const ScaledPictures& scaled : scaled_) {
        if (scaled.cellSize == cellSize)
            return scaled;
    }
    scaled_.push_back(ScalePictures(pictures_, tribes_, cellSize));
    return scaled_.back();
}

const std::uint32_t* MapRenderer::composedCell(std::uint32_t lookKey, const CellLook& look, QSize cellSize)
{
    const std::uint64_t key = CacheKey(lookKey, cellSize);
    if (const std::uint32_t* known = cache_.find(key))
        return known;
    const std::size_t pixelCount = static_cast<std::size_t>(cellSize.width()) * cellSize.height();
    // When the cache gives no room, the cell is composed into scratch_. The next uncached cell
    // overwrites it, so the returned pointer holds only until the next call.
    std::uint32_t* pixels = cache_.insert(key, pixelCount);
    if (!pixels) {
        scratch_.resize(pixelCount);
        pixels = scratch_.data();
    }
    ComposeCell(look, picturesFor(cellSize), {pixels, cellSize.width()});
    return pixels;
}

void MapRenderer::render(const MapGrid& grid, double tileSize, const QRect& area, QImage& target, QRgb background)
{
    const QRect mapPixels(0, 0, CellEdge(grid.width(), tileSize), CellEdge(grid.height(), tileSize));
    FillBeyondMap(target, area, mapPixels, background);
    // An empty result means the area misses the map, so only the background fill was needed.
    const QRect cells = CellsMeeting(area, tileSize, grid.width(), grid.height());
    if (cells.isEmpty())
        return;

    // This holds one edge more than the number of cells, so each cell's right edge is its
    // neighbour's left edge. The edges are worked out once per render rather than once per row.
    columnEdges_.clear();
    for (int x = cells.left(); x <= cells.right() + 1; ++x)
        columnEdges_.push_back(CellEdge(x, tileSize));
    // When every layer is shown, the ShownLook copy is skipped.
    const bool hiding = !layers_.allShown();
    auto* const origin = reinterpret_cast<std::uint32_t*>(target.bits());
    const qsizetype stride = target.bytesPerLine() / qsizetype(sizeof(std::uint32_t));
    const int areaRight = area.right() + 1;
    const int areaBottom = area.bottom() + 1;

    for (int y = cells.top(); y <= cells.bottom(); ++y) {
        const int top = CellEdge(y, tileSize);
        const int bottom = CellEdge(y + 1, tileSize);
        const int fromRow = std::max(top, area.top());
        const int toRow = std::min(bottom, areaBottom);
        // Neighbouring cells mostly look alike: remember the last one.
        std::uint64_t lastKey = ~std::uint64_t{0};
        const std::uint32_t* lastPixels = nullptr;
        for (int x = cells.left(); x <= cells.right(); ++x) {
            const int left = columnEdges_[x - cells.left()];
            const int right = columnEdges_[x - cells.left() + 1];
            // The size comes from the cell's own edges, so neighbouring cells may differ by a
            // pixel and compose separately.
            const QSize cellSize(right - left, bottom - top);
            CellLook look = LookOfCell(grid, x, y);
            if (hiding)
                look = ShownLook(look, layers_);
            const std::uint32_t lookKey = look.key();
            const std::uint64_t key = CacheKey(lookKey, cellSize);
            // A run of cells with the same look and size reuses one lookup.
            if (key != lastKey) {
                lastPixels = composedCell(lookKey, look, cellSize);
                lastKey = key;
            }
            // Clipping to the area: with the cell's left edge at 30 and the area's at 35, the copy
            // starts 5 pixels into each cell row and stops at the area's right edge.
            const int fromColumn = std::max(left, area.left());
            const int width = std::min(right, areaRight) - fromColumn;
            const std::uint32_t* source = lastPixels + (fromColumn - left);
            // Only the cell's rows inside the area are copied; each source row lies
            // `cellSize.width()` pixels after the one before it.
            for (int row = fromRow; row < toRow; ++row) {
                std::memcpy(origin + (row - area.top()) * stride + (fromColumn - area.left()),
                            source + (row - top) * cellSize.width(), width * sizeof(std::uint32_t));
            }
        }
    }
}

}  // namespace arvenna

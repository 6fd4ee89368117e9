#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace arvenna {

class MapGrid;
class MapRenderer;

// The looks that a rectangle of cells shows, each composed once per cell size
// with the renderer, and the colours they use. When those are few enough for
// a palette, every look is also kept as palette indices, so that a band of
// the picture is drawn as one byte a pixel straight from them.
//
// At full size the default pictures give a map of thousands of looks under
// 200 colours: a PNG keeps them as one byte a pixel instead of three, which
// is smaller and three times less to deflate.
class PaletteLooks {
public:
    // Whether `cells` use no more than `colourLimit` colours. Looks are kept
    // as indices while they fit `byteBudget`.
    bool collect(const MapGrid& grid, MapRenderer& renderer, const QRect& cells, double tileSize,
                 std::size_t colourLimit, std::size_t byteBudget = DefaultByteBudget);

    // The colours, by index.
    const std::vector<QRgb>& palette() const { return palette_; }
    // Whether every look was kept as indices.
    bool keptLooks() const { return keptLooks_; }

    // Draws the cells of rows firstRow..endRow - 1 (columns as collected) into
    // the top of `band` (Format_Indexed8); only when keptLooks().
    void drawRows(const MapGrid& grid, int firstRow, int endRow, QImage& band) const;

    static constexpr std::size_t DefaultByteBudget = std::size_t{32} << 20;

private:
    // Which of the at most 2 x 2 cell sizes (at a third, cells are one pixel
    // narrower or shorter than others) a cell of this size is.
    std::size_t sizeSlot(int width, int height) const;

    QRect cells_;
    std::vector<int> widths_;   // of the columns, from the left
    std::vector<int> heights_;  // of the rows, from the top
    int narrowest_ = 0;
    int uniformWidth_ = 0;  // of every column; 0 when they differ
    int shortest_ = 0;
    std::vector<QRgb> palette_;
    bool keptLooks_ = false;
    std::vector<std::uint8_t> indices_;  // the looks, one after the other
    // Per look and size slot: where its indices start in indices_, plus one;
    // 0 for a look not shown. Zeroed by the system page by page, so only the
    // pages of looks shown are ever touched.
    std::unique_ptr<std::uint32_t[], void (*)(void*)> lookStart_{nullptr, std::free};
};

}  // namespace arvenna

/*
 * Builds, for a rectangle of cells, the palette of colours their looks use and, within a byte
 * budget, each look's pixels as palette indices, so that bands can later be drawn by copying bytes
 * instead of rendering. collect() composes each distinct look once per cell size through the
 * renderer and records where its indices start in lookStart_, keyed by size slot and look key.
 * drawRows() walks the same grid with the same columns and reads that table to lay the look lines
 * side by side. drawRows() relies on a collect() that returned true and kept every look.
 */
#include "MapColours.h"

#include "view/CellDrawing.h"
#include "view/CellGeometry.h"
#include "view/CellLook.h"
#include "view/MapRenderer.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace arvenna {

namespace {

// One slot for each value a key of LookKeyBits bits can take, so a key indexes the start table
// directly.
constexpr std::size_t LookCount = std::size_t{1} << LookKeyBits;
constexpr std::size_t SizeSlots = 4;

// Each size is the gap between consecutive cell edges at this tile size, so a fractional tile size
// can give cells of different sizes.
std::vector<int> CellSizes(int first, int count, double tileSize)
{
    std::vector<int> sizes(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        sizes[std::size_t(i)] = CellEdge(first + i + 1, tileSize) - CellEdge(first + i, tileSize);
    return sizes;
}

// Line `line` of every look of a cell row, side by side, for cells `Width` wide.
template <int Width> void CopyLines(const std::vector<const std::uint8_t*>& looks, int line, std::uint8_t* out)
{
    // A look's indices are stored row by row at its cell width, so each look contributes `Width`
    // bytes from offset line * Width.
    for (const std::uint8_t* look : looks) {
        std::memcpy(out, look + line * Width, Width);
        out += Width;
    }
}

}  // namespace

// Slots stay within SizeSlots only while each width and height exceed the smallest by at most 1.
// For example, with narrowest 10 and shortest 10, an 11 by 10 cell is slot (1 * 2 + 0) = 2.
std::size_t PaletteLooks::sizeSlot(int width, int height) const
{
    return std::size_t((width - narrowest_) * 2 + (height - shortest_));
}

bool PaletteLooks::collect(const MapGrid& grid, MapRenderer& renderer, const QRect& cells, double tileSize,
                           std::size_t colourLimit, std::size_t byteBudget)
{
    cells_ = cells;
    widths_ = CellSizes(cells.left(), cells.width(), tileSize);
    heights_ = CellSizes(cells.top(), cells.height(), tileSize);
    narrowest_ = *std::min_element(widths_.begin(), widths_.end());
    shortest_ = *std::min_element(heights_.begin(), heights_.end());
    const int widest = *std::max_element(widths_.begin(), widths_.end());
    // A nonzero uniformWidth_ lets drawRows() pick a copy of fixed size.
    uniformWidth_ = widest == narrowest_ ? widest : 0;
    const int tallest = *std::max_element(heights_.begin(), heights_.end());
    // calloc leaves every start at 0, which means no look has been seen yet.
    lookStart_.reset(static_cast<std::uint32_t*>(std::calloc(LookCount * SizeSlots, sizeof(std::uint32_t))));
    if (!lookStart_)
        return false;  // the picture is written in full colour
    keptLooks_ = true;
    palette_.clear();
    indices_.clear();

    // Maps a colour to its palette index; the index is a byte, as a pixel of an Indexed8 band is.
    std::unordered_map<QRgb, std::uint8_t> indexOf;
    // Scratch space for one composed cell, large enough for the widest and the tallest.
    std::vector<std::uint32_t> pixels(std::size_t(widest) * std::size_t(tallest));
    LookSweep sweep(grid, cells.left(), cells.right());
    for (int row = 0; row < cells.height(); ++row) {
        const std::vector<std::uint32_t>& keys = sweep.keysOfRow(cells.top() + row);
        const int height = heights_[std::size_t(row)];
        for (int column = 0; column < cells.width(); ++column) {
            const int width = widths_[std::size_t(column)];
            const std::uint32_t key = keys[std::size_t(column)];
            // This is a reference into the table, so a look is composed only at its first cell of
            // this size, and later cells skip it.
            std::uint32_t& start = lookStart_[sizeSlot(width, height) * LookCount + key];
            if (start != 0)
                continue;
            const QSize cellSize(width, height);
            const std::size_t pixelCount = std::size_t(width) * std::size_t(height);
            ComposeCell(CellLook::fromKey(key), renderer.picturesFor(cellSize), {pixels.data(), width});
            // Once the budget is exceeded, keptLooks_ stays false for every later look, but
            // colours are still gathered so that the palette stays complete.
            keptLooks_ = keptLooks_ && indices_.size() + pixelCount <= byteBudget;
            const std::size_t at = indices_.size();
            if (keptLooks_)
                indices_.resize(at + pixelCount);
            // Marks the look as seen even when its indices are not kept.
            start = std::uint32_t(keptLooks_ ? at + 1 : 1);
            // Neighbouring pixels mostly share their colour: remember the last one.
            QRgb lastColour = ~pixels[0];
            std::uint8_t lastIndex = 0;
            // ~pixels[0] always differs from the first pixel, so the first pixel is always looked
            // up and lastIndex is set before it is stored.
            for (std::size_t i = 0; i < pixelCount; ++i) {
                if (pixels[i] != lastColour) {
                    auto [entry, added] = indexOf.try_emplace(pixels[i], std::uint8_t(palette_.size()));
                    if (added) {
                        // The first colour beyond colourLimit ends collection with false, and the
                        // caller then writes the picture in full colour.
                        if (palette_.size() == colourLimit)
                            return false;
                        palette_.push_back(pixels[i]);
                    }
                    lastColour = pixels[i];
                    lastIndex = entry->second;
                }
                if (keptLooks_)
                    indices_[at + i] = lastIndex;
            }
        }
    }
    // Indices stored before the budget ran out are dropped as well, because later looks have no
    // start; keptLooks() then tells callers not to use drawRows().
    if (!keptLooks_) {
        indices_ = {};
        lookStart_.reset();
    }
    return true;
}

void PaletteLooks::drawRows(const MapGrid& grid, int firstRow, int endRow, QImage& band) const
{
    // A fresh sweep over the columns of collect(), so the keys line up with widths_.
    LookSweep sweep(grid, cells_.left(), cells_.right());
    std::vector<const std::uint8_t*> looks(widths_.size());
    int bandRow = 0;
    for (int y = firstRow; y < endRow; ++y) {
        const std::vector<std::uint32_t>& keys = sweep.keysOfRow(y);
        const int height = heights_[std::size_t(y - cells_.top())];
        // A start minus one is the look's first index. Each start is nonzero for rows that
        // collect() covered.
        for (std::size_t column = 0; column < widths_.size(); ++column)
            looks[column] =
                indices_.data() + lookStart_[sizeSlot(widths_[column], height) * LookCount + keys[column]] - 1;
        // Each cell row gives `height` picture lines, and bandRow runs on across rows, so the band
        // needs room for the sum of the rows' heights.
        for (int line = 0; line < height; ++line) {
            std::uint8_t* out = band.scanLine(bandRow++);
            switch (uniformWidth_) {
            // Cells of one width a zoom level has: copies of a known size,
            // which the compiler turns into a few moves instead of a call.
            case 32:
                CopyLines<32>(looks, line, out);
                break;
            case 16:
                CopyLines<16>(looks, line, out);
                break;
            case 8:
                CopyLines<8>(looks, line, out);
                break;
            default:
                // For columns of differing widths, each look's line is `width` bytes starting at
                // line * width.
                for (std::size_t column = 0; column < widths_.size(); ++column) {
                    const int width = widths_[column];
                    std::memcpy(out, looks[column] + line * width, std::size_t(width));
                    out += width;
                }
            }
        }
    }
}

}  // namespace arvenna

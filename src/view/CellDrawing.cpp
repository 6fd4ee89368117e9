/*
 * Composes one map cell from pictures already scaled to the cell, straight into 32-bit pixel
 * memory: the ground is copied, or filled black when it has no picture, then each overlay the look
 * names is applied as AND with its mask and OR with its picture. SpanOf folds a block whose stride
 * equals the cell width into a single long row, so each pass runs one loop instead of one per row.
 * DrawCell finds the cell's first pixel in a QImage and hands ComposeCell a block with that
 * image's stride in pixels.
 */
#include "CellDrawing.h"

#include <algorithm>
#include <cstring>

namespace arvenna {

namespace {

const std::uint32_t* PixelsOf(const QImage& picture)
{
    return reinterpret_cast<const std::uint32_t*>(picture.constBits());
}

// A picture's rows follow each other without padding (32 bits a pixel), so a
// block whose stride is the cell width is one long row.
struct Span {
    int width;
    int rows;
};

Span SpanOf(PixelBlock block, QSize cell)
{
    if (block.stride == cell.width())
        return {cell.width() * cell.height(), 1};
    return {cell.width(), cell.height()};
}

void Copy(PixelBlock block, Span span, const std::uint32_t* picture)
{
    for (int row = 0; row < span.rows; ++row)
        std::memcpy(block.pixels + row * block.stride, picture + row * span.width, span.width * sizeof(std::uint32_t));
}

// dest = (dest AND mask) OR picture: the AND cuts the overlay's shape out of
// what lies below, the OR fills it.
void Overlay(PixelBlock block, Span span, const QImage& mask, const QImage& picture)
{
    // A missing mask or picture leaves the block as it was, so that overlay is simply not drawn.
    if (mask.isNull() || picture.isNull())
        return;
    const std::uint32_t* m = PixelsOf(mask);
    const std::uint32_t* p = PixelsOf(picture);
    for (int row = 0; row < span.rows; ++row) {
        // __restrict promises that the block does not overlap the mask or the picture, leaving the
        // compiler free to vectorise the inner loop.
        std::uint32_t* __restrict d = block.pixels + row * block.stride;
        const std::uint32_t* __restrict mr = m + row * span.width;
        const std::uint32_t* __restrict pr = p + row * span.width;
        for (int i = 0; i < span.width; ++i)
            d[i] = (d[i] & mr[i]) | pr[i];
    }
}

void Fill(PixelBlock block, Span span, std::uint32_t value)
{
    for (int row = 0; row < span.rows; ++row)
        std::fill_n(block.pixels + row * block.stride, span.width, value);
}

}  // namespace

void ComposeCell(const CellLook& look, const ScaledPictures& pictures, PixelBlock block)
{
    const PictureSets& sets = pictures.sets;
    const Span span = SpanOf(block, pictures.cellSize);

    // Grounds below SpecialGround index the land pictures; those from it on index the special
    // pictures, counted from zero.
    const QImage& ground = look.ground < CellLook::SpecialGround
                               ? sets.landPictures[look.ground]
                               : sets.specialPictures[look.ground - CellLook::SpecialGround];
    if (ground.isNull())
        Fill(block, span, 0xff000000);
    else
        Copy(block, span, PixelsOf(ground));

    if (look.forest)
        Overlay(block, span, sets.forestPatterns[look.ground], sets.forestPictures[look.ground]);
    if (look.relief != CellLook::NoOverlay)
        Overlay(block, span, sets.reliefPatterns[look.relief], sets.reliefPictures[look.relief]);
    // Rivers are drawn over relief.
    if (look.river != CellLook::NoOverlay)
        Overlay(block, span, sets.riverPatterns[look.river], sets.riverPictures[look.river]);
    if (look.mouth != CellLook::NoOverlay)
        Overlay(block, span, sets.mouthPatterns[look.mouth], sets.mouthPictures[look.mouth]);
    // Tribe 0 means no village; village pictures come from the scaled set itself rather than from
    // its picture sets.
    if (look.tribe != 0)
        Overlay(block, span, pictures.tribePatterns[look.tribe], pictures.tribePictures[look.tribe]);
}

void DrawCell(QImage& target, QPoint at, const CellLook& look, const ScaledPictures& pictures)
{
    // The row offset is taken in bytes through bytesPerLine, then the column is added in pixels.
    auto* origin = reinterpret_cast<std::uint32_t*>(target.bits() + at.y() * target.bytesPerLine()) + at.x();
    ComposeCell(look, pictures, {origin, target.bytesPerLine() / qsizetype(sizeof(std::uint32_t))});
}

}  // namespace arvenna

/*
 * Turns a cell block into a picture for the clipboard: BlockGrid makes a map of the block alone,
 * PictureTileSize picks a cell size, and CellBlockPicture renders that map at the size and then
 * clears the cells the block does not take.
 */
#include "CellBlockPicture.h"

#include "CellGeometry.h"

#include <algorithm>

namespace arvenna {

MapGrid BlockGrid(const CellBlock& block)
{
    MapGrid grid(block.size.width(), block.size.height());
    grid.cells() = block.cells;
    for (const Village& village : block.villages)
        grid.at(village.x, village.y).tribe = village.tribe;
    return grid;
}

double PictureTileSize(QSize blockSize)
{
    // The 1 keeps an empty block from dividing by zero below.
    const int side = std::max({blockSize.width(), blockSize.height(), 1});
    // The first level that fits wins: a side of 300 fails at 32 pixels (9600) and passes at 16
    // (4800); a side of 2000 fails at every level and gets 8192 / 2000, about 4.1.
    for (int level = 1; level <= ZoomLevelCount; ++level) {
        if (side * TileSizeAtZoom(level) <= LargestPictureSide)
            return TileSizeAtZoom(level);
    }
    return std::max(1.0, double(LargestPictureSide) / side);
}

QImage CellBlockPicture(const CellBlock& block, MapRenderer& renderer, double tileSize)
{
    const QRect pixels = PixelsOfCells(QRect(QPoint(0, 0), block.size), tileSize);
    QImage picture(pixels.size(), QImage::Format_RGB32);
    // A picture that could not be allocated is returned null as it is.
    if (picture.isNull())
        return picture;
    renderer.render(BlockGrid(block), tileSize, pixels, picture, 0);
    // RGB32 holds no alpha, so the picture needs ARGB32 before cells can be made transparent.
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < block.size.height(); ++y) {
        for (int x = 0; x < block.size.width(); ++x) {
            if (block.takes(x, y))
                continue;
            const QRect cell = CellRect(x, y, tileSize);
            for (int row = cell.top(); row <= cell.bottom(); ++row)
                std::fill_n(reinterpret_cast<QRgb*>(picture.scanLine(row)) + cell.left(), cell.width(), qRgba(0, 0, 0, 0));
        }
    }
    return picture;
}

}  // namespace arvenna

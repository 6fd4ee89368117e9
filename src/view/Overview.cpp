#include "Overview.h"

#include "CellDrawing.h"
#include "CellGeometry.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

namespace arvenna {

namespace {

constexpr QSize FullCell{static_cast<int>(FullTileSize), static_cast<int>(FullTileSize)};

QRgb AverageColour(const std::vector<std::uint32_t>& pixels)
{
    std::uint64_t red = 0;
    std::uint64_t green = 0;
    std::uint64_t blue = 0;
    for (const std::uint32_t pixel : pixels) {
        red += qRed(pixel);
        green += qGreen(pixel);
        blue += qBlue(pixel);
    }
    const std::uint64_t count = std::max<std::uint64_t>(pixels.size(), 1);
    return qRgb(int((red + count / 2) / count), int((green + count / 2) / count), int((blue + count / 2) / count));
}

}  // namespace

OverviewColours::OverviewColours(const PictureSets& pictures, const TribeTable& tribes)
    : pictures_(pictures), tribes_(tribes)
{}

OverviewColours::~OverviewColours() = default;

QRgb OverviewColours::colourOfNew(std::uint32_t key)
{
    if (byKey_.empty())
        byKey_.assign(std::size_t{1} << LookKeyBits, 0);
    if (!fullSize_)
        fullSize_ = std::make_unique<ScaledPictures>(ScalePictures(pictures_, tribes_, FullCell));
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(FullCell.width()) * FullCell.height());
    ComposeCell(CellLook::fromKey(key), *fullSize_, {pixels.data(), FullCell.width()});
    const QRgb colour = AverageColour(pixels);
    byKey_[key] = colour;
    return colour;
}

int OverviewScale(QSize mapCells, QSize room)
{
    if (mapCells.isEmpty())
        return 1;
    const int fits = std::min(room.width() / mapCells.width(), room.height() / mapCells.height());
    return std::clamp(fits, 1, MostOverviewPixelsPerCell);
}

void OverviewImage::draw(const MapGrid& grid, OverviewColours& colours, int scale)
{
    scale_ = std::clamp(scale, 1, MostOverviewPixelsPerCell);
    const QSize size(grid.width() * scale_, grid.height() * scale_);
    if (image_.size() != size) {
        image_ = QImage(size, QImage::Format_RGB32);
        // QImage says nothing when its memory cannot be had: it stays null.
        if (image_.isNull())
            throw std::bad_alloc();
    }
    drawArea(grid, colours, QRect(0, 0, grid.width(), grid.height()));
}

void OverviewImage::follow(const MapGrid& grid, OverviewColours& colours, const MapChanges& redraw)
{
    if (image_.size() != QSize(grid.width() * scale_, grid.height() * scale_)) {
        draw(grid, colours, scale_);
        return;
    }
    if (!redraw.listed()) {
        drawArea(grid, colours, redraw.area & QRect(0, 0, grid.width(), grid.height()));
        return;
    }
    for (const QPoint& cell : redraw.cells) {
        if (grid.contains(cell.x(), cell.y()))
            drawCell(grid, colours, cell.x(), cell.y());
    }
}

void OverviewImage::drawCell(const MapGrid& grid, OverviewColours& colours, int x, int y)
{
    const QRgb colour = colours.colourOf(LookOfCell(grid, x, y));
    for (int row = 0; row < scale_; ++row) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y * scale_ + row)) + x * scale_;
        std::fill_n(line, scale_, colour);
    }
}

void OverviewImage::drawArea(const MapGrid& grid, OverviewColours& colours, const QRect& cells)
{
    if (cells.isEmpty())
        return;
    auto* const origin = reinterpret_cast<QRgb*>(image_.bits());
    const qsizetype stride = image_.bytesPerLine() / qsizetype(sizeof(QRgb));
    LookSweep looks(grid, cells.left(), cells.right());
    for (int y = cells.top(); y <= cells.bottom(); ++y) {
        QRgb* const firstLine = origin + qsizetype(y) * scale_ * stride;
        QRgb* pixel = firstLine + cells.left() * scale_;
        for (const std::uint32_t key : looks.keysOfRow(y))
            pixel = std::fill_n(pixel, scale_, colours.colourOfKey(key));
        // The other pixel rows of the cells repeat the first.
        const std::size_t bytes = std::size_t(cells.width()) * scale_ * sizeof(QRgb);
        for (int row = 1; row < scale_; ++row)
            std::memcpy(firstLine + row * stride + cells.left() * scale_, firstLine + cells.left() * scale_, bytes);
    }
}

}  // namespace arvenna

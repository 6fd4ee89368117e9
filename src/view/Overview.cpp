/*
 * Gives the overview its pixels: OverviewColours composes each cell look once at full size and
 * averages it, and OverviewImage fills scale × scale pixels per cell with that colour, then paints
 * village marks. draw sizes the image and paints the whole map. follow repaints only what a change
 * touched, and calls draw when the map's size no longer matches the image. Cells are always filled
 * before the marks over them, because a mark spills into neighbouring cells and a later fill would
 * erase it.
 */
#include "Overview.h"

#include "CellDrawing.h"
#include "CellGeometry.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

namespace arvenna {

namespace {

constexpr QSize FullCell{static_cast<int>(FullTileSize), static_cast<int>(FullTileSize)};

// Each channel is summed in 64 bits and divided with rounding to nearest: channel values 1 and 2
// give (3 + 1) / 2 = 2. An empty list divides by 1 and gives opaque black.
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

// The average colour of the pixels an overlay covers (its mask is black
// there); NoCover when it covers none.
constexpr QRgb NoCover = 0x00ffffffu;
// Mask and picture are read at the same coordinates, so a size mismatch yields NoCover. NoCover
// has a zero alpha, which no qRgb result has, so it cannot be mistaken for a real colour.
QRgb CoveredColour(const QImage& mask, const QImage& picture)
{
    std::vector<std::uint32_t> covered;
    if (mask.size() == picture.size()) {
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if ((mask.pixel(x, y) & 0xffffffu) == 0)
                    covered.push_back(picture.pixel(x, y));
            }
        }
    }
    return covered.empty() ? NoCover : AverageColour(covered);
}

}  // namespace

OverviewColours::OverviewColours(const PictureSets& pictures, const TribeTable& tribes,
                                 const TribeColourTable& tribeColours)
    : pictures_(pictures), tribes_(tribes), tribeColours_(tribeColours)
{}

OverviewColours::~OverviewColours() = default;

QRgb OverviewColours::colourOfNew(std::uint32_t key)
{
    // The key table and the full-size pictures are made on the first colour asked for, so an
    // OverviewColours never asked for a colour allocates neither.
    if (byKey_.empty())
        byKey_.assign(std::size_t{1} << LookKeyBits, 0);
    if (!fullSize_)
        fullSize_ = std::make_unique<ScaledPictures>(ScalePictures(pictures_, tribes_, FullCell));
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(FullCell.width()) * FullCell.height());
    const CellLook look = CellLook::fromKey(key);
    ComposeCell(look, *fullSize_, {pixels.data(), FullCell.width()});
    QRgb colour = AverageColour(pixels);
    // A river's colour is worked out once per variant. It is kept even when it is NoCover, which
    // is nonzero, so a river that covers nothing is not measured again, and its cell keeps its
    // plain average.
    if (look.river != CellLook::NoOverlay) {
        QRgb& river = riverColours_[static_cast<std::size_t>(look.river)];
        if (river == 0)
            river = CoveredColour(fullSize_->sets.riverPatterns[look.river], fullSize_->sets.riverPictures[look.river]);
        colour = river != NoCover ? river : colour;
    }
    byKey_[key] = colour;
    return colour;
}

// At scale 4, cell (3, 2) has its middle at (14, 10). Its marker spans pixels 10 to 18 across, one
// cell past each side. At scale 1 the marker is the 3 × 3 cells around the village.
QRect VillageMarker(int x, int y, int scale)
{
    const QPoint middle(x * scale + scale / 2, y * scale + scale / 2);
    return QRect(middle - QPoint(scale, scale), QSize(2 * scale + 1, 2 * scale + 1));
}

int OverviewScale(QSize mapCells, QSize room)
{
    // An empty map would divide by zero below. A map of 100 × 50 cells in room of 350 × 300 gives
    // min(3, 6) = 3.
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
    markVillages(grid, colours, QRect(0, 0, grid.width(), grid.height()));
}

void OverviewImage::follow(const MapGrid& grid, OverviewColours& colours, const MapChanges& redraw)
{
    if (image_.size() != QSize(grid.width() * scale_, grid.height() * scale_)) {
        draw(grid, colours, scale_);
        return;
    }
    // A village's mark reaches into the cells around it, corners too: the
    // cells around a changed one are drawn again, and the marks near them.
    const QRect map(0, 0, grid.width(), grid.height());
    // The filled area grows by one cell and the re-marked area by two. A village two cells out has
    // a mark reaching one cell in, onto pixels the fill has just overwritten.
    if (!redraw.listed()) {
        drawArea(grid, colours, redraw.area.adjusted(-1, -1, 1, 1) & map);
        markVillages(grid, colours, redraw.area.adjusted(-2, -2, 2, 2) & map);
        return;
    }
    // Cells close together (a stroke) are drawn as the rectangle around them.
    QRect bounds;
    for (const QPoint& cell : redraw.cells)
        bounds |= QRect(cell, QSize(1, 1));
    const QRect ringed = bounds.adjusted(-1, -1, 1, 1) & map;
    // Each listed cell's ring is 3 × 3, so one rectangle is used while it holds no more than nine
    // cells per listed cell. A straight 10-cell stroke rings to 12 × 3 = 36 cells, under 90. Two
    // far-apart cells fall through to drawing their rings one by one.
    if (static_cast<std::size_t>(ringed.width()) * ringed.height() <= 9 * redraw.cells.size()) {
        drawArea(grid, colours, ringed);
        markVillages(grid, colours, bounds.adjusted(-2, -2, 2, 2) & map);
        return;
    }
    // Each cell once, though the rings of neighbouring cells overlap.
    const auto around = [&](int reach) {
        std::vector<std::pair<int, int>> cells;
        for (const QPoint& cell : redraw.cells) {
            for (int y = cell.y() - reach; y <= cell.y() + reach; ++y) {
                for (int x = cell.x() - reach; x <= cell.x() + reach; ++x) {
                    if (grid.contains(x, y))
                        cells.emplace_back(y, x);
                }
            }
        }
        std::sort(cells.begin(), cells.end());
        cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
        return cells;
    };
    for (const auto& [y, x] : around(1))
        drawCell(grid, colours, x, y);
    // Only cells with a tribe are marked again. Looking two cells out restores every mark that
    // reaches the redrawn ring.
    for (const auto& [y, x] : around(2)) {
        if (grid.at(x, y).tribe != 0)
            markVillages(grid, colours, QRect(x, y, 1, 1));
    }
}

void OverviewImage::markVillages(const MapGrid& grid, const OverviewColours& colours, const QRect& cells)
{
    if (cells.isEmpty())
        return;
    const QRect image = image_.rect();
    for (int y = cells.top(); y <= cells.bottom(); ++y) {
        const Tile* row = grid[y];
        for (int x = cells.left(); x <= cells.right(); ++x) {
            if (row[x].tribe == 0)
                continue;
            const QRect marker = VillageMarker(x, y, scale_);
            const QRect inside = marker.adjusted(1, 1, -1, -1) & image;
            const QRgb colour = colours.tribeColour(row[x].tribe);
            // The marker's outer one-pixel border takes VillageMarkerEdge and the rest the tribe
            // colour. Rows and columns outside the image are skipped, since markers on edge cells
            // overhang it.
            for (int py = marker.top(); py <= marker.bottom(); ++py) {
                if (py < 0 || py >= image.height())
                    continue;
                auto* line = reinterpret_cast<QRgb*>(image_.scanLine(py));
                for (int px = std::max(marker.left(), 0); px <= std::min(marker.right(), image.width() - 1); ++px)
                    line[px] = inside.contains(px, py) ? colour : VillageMarkerEdge;
            }
        }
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
        // The other pixel lines are copies of the first, so colours are looked up once per cell
        // rather than once per pixel line.
        for (int row = 1; row < scale_; ++row)
            std::memcpy(firstLine + row * stride + cells.left() * scale_, firstLine + cells.left() * scale_, bytes);
    }
}

}  // namespace arvenna

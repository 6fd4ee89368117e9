#include "DiffPicture.h"

#include "files/FileWriting.h"
#include "view/CellGeometry.h"
#include "view/MapRenderer.h"

#include <algorithm>
#include <cmath>

namespace arvenna {

namespace {

void FillRect(QImage& band, const QRect& rect, QRgb colour)
{
    const QRect clipped = rect & band.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(band.scanLine(y));
        std::fill(row + clipped.left(), row + clipped.right() + 1, colour);
    }
}

// A ring `width` pixels wide just inside `rect`.
void DrawRing(QImage& band, const QRect& rect, int width, QRgb colour)
{
    FillRect(band, QRect(rect.left(), rect.top(), rect.width(), width), colour);
    FillRect(band, QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width), colour);
    FillRect(band, QRect(rect.left(), rect.top(), width, rect.height()), colour);
    FillRect(band, QRect(rect.right() - width + 1, rect.top(), width, rect.height()), colour);
}

void Dim(QImage& band, const QRect& rect)
{
    const QRect clipped = rect & band.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(band.scanLine(y));
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            row[x] = DimmedPixel(row[x]);
    }
}

}  // namespace

MapImageResult WriteDiffPicture(const MapGrid& grid, const MapComparison& comparison, const QString& path,
                                int zoomLevel, const PictureSets& pictures, const TribeTable& tribes)
{
    const double tileSize = TileSizeAtZoom(zoomLevel);
    const int frame = std::max(1, static_cast<int>(std::lround(tileSize / 16)));
    const QSize compared = comparison.size();
    const MapImageRequest request{QRect(0, 0, grid.width(), grid.height()), zoomLevel, ImageFormat::Png, path};
    const BandOverlay marks = [&](QImage& band, const QRect& area, int firstRow, int endRow) {
        for (int y = firstRow; y < endRow; ++y) {
            const int top = CellEdge(y, tileSize) - area.top();
            const int height = CellEdge(y + 1, tileSize) - area.top() - top;
            for (int x = 0; x < grid.width(); ++x) {
                const int left = CellEdge(x, tileSize) - area.left();
                const QRect cell(left, top, CellEdge(x + 1, tileSize) - area.left() - left, height);
                const bool changed = x >= compared.width() || y >= compared.height() || comparison.changed(x, y);
                if (!changed) {
                    Dim(band, cell);
                    continue;
                }
                DrawRing(band, cell, frame, ChangeFrameColour);
                if (cell.width() >= 4 * frame + 2)
                    DrawRing(band, cell.adjusted(frame, frame, -frame, -frame), 1, ChangeFrameInnerColour);
            }
        }
    };
    DiskFileWriting disk;
    MapRenderer renderer(pictures, tribes);
    return WriteMapImageFile(grid, renderer, request, disk, {}, {}, marks);
}

}  // namespace arvenna

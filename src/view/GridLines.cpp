#include "GridLines.h"

#include "CellGeometry.h"

#include <algorithm>
#include <cstdint>

namespace arvenna {

namespace {

// One pixel of `colour` over `pixel`, by the colour's alpha, in 8-bit steps.
class Blend {
public:
    explicit Blend(QRgb colour)
        : weight_(qAlpha(colour)), red_(qRed(colour) * weight_), green_(qGreen(colour) * weight_),
          blue_(qBlue(colour) * weight_)
    {}
    std::uint32_t operator()(std::uint32_t pixel) const
    {
        const int keep = 255 - weight_;
        const int red = (qRed(pixel) * keep + red_) / 255;
        const int green = (qGreen(pixel) * keep + green_) / 255;
        const int blue = (qBlue(pixel) * keep + blue_) / 255;
        return qRgb(red, green, blue);
    }

private:
    int weight_;
    int red_;
    int green_;
    int blue_;
};

}  // namespace

void DrawGridLines(QImage& target, const QRect& area, double tileSize, QSize mapCells, QRgb colour)
{
    const QRect mapPixels(0, 0, CellEdge(mapCells.width(), tileSize), CellEdge(mapCells.height(), tileSize));
    const QRect shown = area & mapPixels;
    if (shown.isEmpty() || qAlpha(colour) == 0)
        return;
    const Blend blend(colour);
    const QRect cells = CellsMeeting(shown, tileSize, mapCells.width(), mapCells.height());
    const auto pixelAt = [&](int x, int y) {
        return reinterpret_cast<std::uint32_t*>(target.scanLine(y - area.top())) + (x - area.left());
    };
    // Rows: the top edge of every cell whose top lies in the area.
    for (int row = cells.top(); row <= cells.bottom(); ++row) {
        const int y = CellEdge(row, tileSize);
        if (y < shown.top())
            continue;
        std::uint32_t* pixel = pixelAt(shown.left(), y);
        for (int x = shown.left(); x <= shown.right(); ++x, ++pixel)
            *pixel = blend(*pixel);
    }
    // Columns: the left edge, but not where a row's line has been drawn.
    for (int column = cells.left(); column <= cells.right(); ++column) {
        const int x = CellEdge(column, tileSize);
        if (x < shown.left())
            continue;
        int nextRow = cells.top();
        for (int y = shown.top(); y <= shown.bottom(); ++y) {
            while (nextRow <= cells.bottom() && CellEdge(nextRow, tileSize) < y)
                ++nextRow;
            if (nextRow <= cells.bottom() && CellEdge(nextRow, tileSize) == y)
                continue;
            std::uint32_t* pixel = pixelAt(x, y);
            *pixel = blend(*pixel);
        }
    }
}

}  // namespace arvenna

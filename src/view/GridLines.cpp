#include "GridLines.h"

#include "CellGeometry.h"

#include <cstdint>
#include <vector>

namespace arvenna {

namespace {

// `colour` over a pixel by the colour's alpha, red and blue in one step and
// green in another, in steps of 1/256.
class Blend {
public:
    explicit Blend(QRgb colour)
        : keep_(256u - qAlpha(colour)), redBlue_((colour & 0xff00ffu) * qAlpha(colour)),
          green_((colour & 0x00ff00u) * qAlpha(colour))
    {}
    std::uint32_t operator()(std::uint32_t pixel) const
    {
        const std::uint32_t redBlue = (((pixel & 0xff00ffu) * keep_ + redBlue_) >> 8) & 0xff00ffu;
        const std::uint32_t green = (((pixel & 0x00ff00u) * keep_ + green_) >> 8) & 0x00ff00u;
        return 0xff000000u | redBlue | green;
    }

private:
    std::uint32_t keep_;
    std::uint32_t redBlue_;
    std::uint32_t green_;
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
    // The columns of the left edges in the area, as offsets into a row.
    std::vector<int> columns;
    for (int column = cells.left(); column <= cells.right(); ++column) {
        const int x = CellEdge(column, tileSize);
        if (x >= shown.left())
            columns.push_back(x - area.left());
    }
    std::uint32_t* const origin = reinterpret_cast<std::uint32_t*>(target.bits());
    const qsizetype stride = target.bytesPerLine() / qsizetype(sizeof(std::uint32_t));
    const int from = shown.left() - area.left();
    const int to = shown.right() - area.left();
    // Row by row: a cell's top edge is a line across, any other row has a
    // pixel of line at each left edge.
    int nextRow = cells.top();
    for (int y = shown.top(); y <= shown.bottom(); ++y) {
        while (nextRow <= cells.bottom() && CellEdge(nextRow, tileSize) < y)
            ++nextRow;
        std::uint32_t* row = origin + (y - area.top()) * stride;
        if (nextRow <= cells.bottom() && CellEdge(nextRow, tileSize) == y) {
            for (int x = from; x <= to; ++x)
                row[x] = blend(row[x]);
        } else {
            for (const int x : columns)
                row[x] = blend(row[x]);
        }
    }
}

}  // namespace arvenna

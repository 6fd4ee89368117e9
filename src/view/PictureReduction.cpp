#include "PictureReduction.h"

#include <cstdint>
#include <vector>

namespace arvenna {

namespace {

constexpr std::uint32_t Opaque = 0xff000000u;
constexpr std::uint32_t ColourBits = 0x00ffffffu;

QImage Stretched(const QImage& picture, QSize size)
{
    const QImage same =
        picture.size() == size ? picture : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return same.convertToFormat(QImage::Format_RGB32);
}

bool Reducible(QSize picture, QSize cell)
{
    return picture != cell && picture.width() >= cell.width() && picture.height() >= cell.height();
}

// Where each reduced pixel's source pixels start along one direction, with
// the end of the last one at the back: pixel i covers [edges[i], edges[i+1]).
// Source pixel s falls into reduced pixel floor(s * target / source), so the
// runs are 2 or 3 pixels long when 32 pixels are reduced to 11.
std::vector<int> SourceEdges(int source, int target)
{
    std::vector<int> edges(static_cast<std::size_t>(target) + 1);
    for (int i = 0; i <= target; ++i)
        edges[static_cast<std::size_t>(i)] =
            static_cast<int>((static_cast<std::int64_t>(i) * source + target - 1) / target);
    return edges;
}

const std::uint32_t* Row(const QImage& picture, int y)
{
    return reinterpret_cast<const std::uint32_t*>(picture.constScanLine(y));
}

std::uint32_t* Row(QImage& picture, int y)
{
    return reinterpret_cast<std::uint32_t*>(picture.scanLine(y));
}

struct ColourSum {
    std::uint32_t red = 0, green = 0, blue = 0, count = 0;

    void add(std::uint32_t pixel)
    {
        red += (pixel >> 16) & 0xff;
        green += (pixel >> 8) & 0xff;
        blue += pixel & 0xff;
        ++count;
    }

    // Rounded to the nearest value; black for no pixels.
    std::uint32_t average() const
    {
        if (count == 0)
            return 0;
        const std::uint32_t half = count / 2;
        return (red + half) / count << 16 | (green + half) / count << 8 | (blue + half) / count;
    }
};

// Calls visit(x, y, sourceRows, fromColumn, toColumn) for every reduced pixel,
// with the source rows and columns under it.
template <typename Visit> void ForEachReducedPixel(QSize source, QSize cellSize, Visit visit)
{
    const std::vector<int> columns = SourceEdges(source.width(), cellSize.width());
    const std::vector<int> rows = SourceEdges(source.height(), cellSize.height());
    for (int y = 0; y < cellSize.height(); ++y) {
        for (int x = 0; x < cellSize.width(); ++x)
            visit(x, y, rows[y], rows[y + 1], columns[x], columns[x + 1]);
    }
}

}  // namespace

QImage ReduceGround(const QImage& picture, QSize cellSize)
{
    if (picture.isNull())
        return {};
    if (!Reducible(picture.size(), cellSize))
        return Stretched(picture, cellSize);
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    QImage reduced(cellSize, QImage::Format_RGB32);
    ForEachReducedPixel(source.size(), cellSize,
                        [&](int x, int y, int fromRow, int toRow, int fromColumn, int toColumn) {
                            ColourSum sum;
                            for (int sy = fromRow; sy < toRow; ++sy) {
                                const std::uint32_t* row = Row(source, sy);
                                for (int sx = fromColumn; sx < toColumn; ++sx)
                                    sum.add(row[sx]);
                            }
                            Row(reduced, y)[x] = Opaque | sum.average();
                        });
    return reduced;
}

OverlayPair ReduceOverlay(const QImage& mask, const QImage& picture, QSize cellSize)
{
    if (mask.isNull() || picture.isNull())
        return {};
    const QImage sourceMask = mask.convertToFormat(QImage::Format_RGB32);
    const QImage sourcePicture = Stretched(picture, sourceMask.size());
    if (!Reducible(sourceMask.size(), cellSize))
        return {Stretched(sourceMask, cellSize), Stretched(sourcePicture, cellSize)};

    OverlayPair reduced{QImage(cellSize, QImage::Format_RGB32), QImage(cellSize, QImage::Format_RGB32)};
    ForEachReducedPixel(sourceMask.size(), cellSize,
                        [&](int x, int y, int fromRow, int toRow, int fromColumn, int toColumn) {
                            std::uint32_t covered = ColourBits;  // the AND of the masks under this pixel
                            ColourSum sum;                       // of the overlay where its mask is not white
                            for (int sy = fromRow; sy < toRow; ++sy) {
                                const std::uint32_t* maskRow = Row(sourceMask, sy);
                                const std::uint32_t* pictureRow = Row(sourcePicture, sy);
                                for (int sx = fromColumn; sx < toColumn; ++sx) {
                                    covered &= maskRow[sx];
                                    if ((maskRow[sx] & ColourBits) != ColourBits)
                                        sum.add(pictureRow[sx]);
                                }
                            }
                            covered &= ColourBits;
                            Row(reduced.mask, y)[x] = Opaque | covered;
                            // Only the bits the mask clears may be set, so that the OR adds
                            // nothing where the map shows through.
                            Row(reduced.picture, y)[x] = Opaque | (sum.average() & ~covered & ColourBits);
                        });
    return reduced;
}

}  // namespace arvenna

/*
 * Renders a rectangle of map cells to a picture file band by band through an ImageRowWriter. Each
 * band is either copied as palette indices from PaletteLooks or rendered in full colour by the map
 * renderer. WriteMapImage calls begin() once; then, for each band, bandBuffer(), the drawing, the
 * overlay and writeBand(); and finish() at the end.
 */
#include "MapImage.h"

#include "MapColours.h"

#include "core/MapGrid.h"
#include "view/CellGeometry.h"
#include "view/MapRenderer.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>

namespace arvenna {

namespace {

// Nothing beyond the map is drawn: cells are never outside it.
constexpr QRgb Unused = 0xff000000u;

}  // namespace

std::optional<int> ZoomLevelNamed(const QString& name)
{
    static const std::array<QString, ZoomLevelCount> names = {QStringLiteral("full"), QStringLiteral("half"),
                                                              QStringLiteral("third"), QStringLiteral("quarter")};
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end())
        return std::nullopt;
    // Levels are one-based: "full" is 1 and "quarter" is 4.
    return int(found - names.begin()) + 1;
}

bool WriteMapImage(const MapGrid& grid, MapRenderer& renderer, const QRect& cells, double tileSize,
                   ImageRowWriter& writer, const QString& path, const RenderProgress& progress,
                   const RenderCancelled& cancelled, const BandOverlay& overlay)
{
    const QRect pixels = PixelsOfCells(cells, tileSize);
    PaletteLooks looks;
    // An overlay may draw colours outside the cells' own, so any overlay forces full colour; a
    // collect() that finds too many colours does too.
    const bool paletted = !overlay && writer.paletteLimit() > 0
                          && looks.collect(grid, renderer, cells, tileSize, writer.paletteLimit());
    if (!writer.begin(path, pixels.size(), paletted ? looks.palette() : std::vector<QRgb>()))
        return false;
    // With a palette but no kept looks, bands are rendered in RGB32, and the writer maps them onto
    // the palette.
    const bool indexed = paletted && looks.keptLooks();

    const int rowHeight = static_cast<int>(std::ceil(tileSize));
    // For example, a picture 4096 pixels wide at tile size 32 gives 262144 / (4096 * 32) = 2 cell
    // rows per band.
    const int rowsPerBand = std::max(1, static_cast<int>(BandPixelBudget / (qsizetype(pixels.width()) * rowHeight)));
    for (int firstRow = cells.top(); firstRow <= cells.bottom(); firstRow += rowsPerBand) {
        const int endRow = std::min(firstRow + rowsPerBand, cells.bottom() + 1);
        const int top = CellEdge(firstRow, tileSize);
        const QRect area(pixels.left(), top, pixels.width(), CellEdge(endRow, tileSize) - top);
        // The buffer is asked at a full band's height; the last band can be shorter, and only
        // area.height() rows are written.
        QImage& band = writer.bandBuffer(QSize(pixels.width(), rowsPerBand * rowHeight),
                                         indexed ? QImage::Format_Indexed8 : QImage::Format_RGB32);
        if (band.isNull())
            return false;
        if (indexed)
            looks.drawRows(grid, firstRow, endRow, band);
        else
            renderer.render(grid, tileSize, area, band, Unused);
        if (overlay)
            overlay(band, area, firstRow, endRow);
        if (!writer.writeBand(area.height()))
            return false;
        if (progress)
            progress(area.bottom() + 1 - pixels.top(), pixels.height());
        // A cancel returns without finish(), leaving the writer's destructor to close the file and
        // the caller to deal with the part written.
        if (cancelled && cancelled())
            return false;
    }
    return writer.finish();
}

}  // namespace arvenna

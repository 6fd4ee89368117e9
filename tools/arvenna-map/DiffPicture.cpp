/*
 * Draws the whole second map into a PNG through the map renderer, one band of rows at a time, with
 * an overlay callback that frames each changed cell and dims every other cell in the band.
 */
#include "DiffPicture.h"

#include "files/FileWriting.h"
#include "view/CellGeometry.h"
#include "view/ChangeMarks.h"
#include "view/MapRenderer.h"

namespace arvenna {

MapImageResult WriteDiffPicture(const MapGrid& grid, const MapComparison& comparison, const QString& path,
                                int zoomLevel, const PictureSets& pictures, const TribeTable& tribes)
{
    const double tileSize = TileSizeAtZoom(zoomLevel);
    const QSize compared = comparison.size();
    const MapImageRequest request{QRect(0, 0, grid.width(), grid.height()), zoomLevel, ImageFormat::Png, path};
    const BandOverlay marks = [&](QImage& band, const QRect& area, int firstRow, int endRow) {
        for (int y = firstRow; y < endRow; ++y) {
            for (int x = 0; x < grid.width(); ++x) {
                // Cell rectangles are in map pixels, and moving them by the band's top-left puts
                // them in the band image. Cells past the compared size are framed: when A is 10
                // wide and B is 12, columns 10 and 11 are framed.
                const QRect cell = CellRect(x, y, tileSize).translated(-area.topLeft());
                if (x >= compared.width() || y >= compared.height() || comparison.changed(x, y))
                    FrameChangedCell(band, cell);
                else
                    DimUnchangedCell(band, cell);
            }
        }
    };
    DiskFileWriting disk;
    MapRenderer renderer(pictures, tribes);
    return WriteMapImageFile(grid, renderer, request, disk, {}, {}, marks);
}

}  // namespace arvenna

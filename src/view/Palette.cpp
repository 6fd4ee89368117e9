/*
 * Paints the palette surface. Each entry's picture goes to a position set by its column and row:
 * plain pictures are copied over the background, and overlays are laid down through their masks.
 */
#include "Palette.h"

#include "MainWindowDesign.h"
#include "core/PaletteEntry.h"

#include <QPainter>

namespace arvenna {

QPoint PalettePicturePosition(PaletteEntry entry)
{
    return {PalettePictureInset + PaletteCellPitch * PaletteColumn(entry),
            PalettePictureInset + PaletteCellPitch * PaletteRow(entry)};
}

QImage DrawPalette(const PictureSets& pictures, QSize surfaceSize, QColor background)
{
    QImage surface(surfaceSize, QImage::Format_RGB32);
    surface.fill(background);
    QPainter painter(&surface);
    // Entries are numbered in drawing order, so the order of the loops below decides which picture
    // lands on which entry: grounds, then specials, then one forest, two rivers and two reliefs.
    int entry = 0;
    auto copy = [&](const QImage& picture) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(PalettePicturePosition(EntryAt(entry++)), picture);
    };
    auto overlay = [&](const QImage& pattern, const QImage& picture) {
        const QPoint at = PalettePicturePosition(EntryAt(entry++));
        // The AND keeps the background where the mask is white and clears it to black where the
        // overlay covers. The OR then adds the overlay's colours there.
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        painter.drawImage(at, pattern);
        painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        painter.drawImage(at, picture);
    };
    for (const QImage& land : pictures.landPictures)
        copy(land);
    for (const QImage& special : pictures.specialPictures)
        copy(special);
    overlay(pictures.forestPatterns[0], pictures.forestPictures[0]);
    for (int major = 0; major < 2; ++major)
        overlay(pictures.riverPatterns[OverlayIndex(major, 0)], pictures.riverPictures[OverlayIndex(major, 0)]);
    for (int major = 0; major < 2; ++major)
        overlay(pictures.reliefPatterns[OverlayIndex(major, 0)], pictures.reliefPictures[OverlayIndex(major, 0)]);
    return surface;
}

}  // namespace arvenna

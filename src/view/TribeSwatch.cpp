/*
 * Makes a tribe's swatch by compositing its village picture through its mask onto a square of the
 * given colour, then scaling it to the requested side.
 */
#include "TribeSwatch.h"

namespace arvenna {

QImage TribeSwatch(const Tribe& tribe, QRgb colour, int side)
{
    QImage swatch(side, side, QImage::Format_RGB32);
    swatch.fill(colour);
    // Without a picture, or with a mask of a different size, the plain square of colour is the
    // result.
    if (tribe.picture.isNull() || tribe.pattern.size() != tribe.picture.size())
        return swatch;
    // Drawn as on the map, mask with AND then picture with OR, at the picture's size.
    QImage composed(tribe.picture.size(), QImage::Format_RGB32);
    composed.fill(colour);
    const QImage mask = tribe.pattern.convertToFormat(QImage::Format_RGB32);
    const QImage picture = tribe.picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < composed.height(); ++y) {
        auto* d = reinterpret_cast<QRgb*>(composed.scanLine(y));
        const auto* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        const auto* p = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        // AND keeps the colour only where mask bits are set, OR adds the picture, and the top byte
        // forces full opacity.
        for (int x = 0; x < composed.width(); ++x)
            d[x] = (d[x] & m[x]) | p[x] | 0xff000000u;
    }
    // KeepAspectRatio leaves a non-square picture shorter than side along one axis.
    return composed.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace arvenna

#include "TribeSwatch.h"

namespace arvenna {

namespace {

constexpr QRgb NoColour = 0xff808080u;

bool Covers(const QImage& mask, int x, int y)
{
    return (mask.pixel(x, y) & 0xffffffu) == 0;
}

bool SharedByAll(const std::array<Tribe, TribeCount + 1>& tribes, int x, int y, QRgb colour)
{
    for (int other = 1; other <= TribeCount; ++other) {
        const QImage& picture = tribes[other].picture;
        if (picture.isNull() || !picture.valid(x, y) || picture.pixel(x, y) != colour)
            return false;
    }
    return true;
}

}  // namespace

std::array<QRgb, TribeCount + 1> TribeColours(const std::array<Tribe, TribeCount + 1>& tribes)
{
    std::array<QRgb, TribeCount + 1> colours;
    colours.fill(NoColour);
    for (int tribe = 1; tribe <= TribeCount; ++tribe) {
        const QImage& picture = tribes[tribe].picture;
        const QImage& mask = tribes[tribe].pattern;
        if (picture.isNull() || mask.size() != picture.size())
            continue;
        qint64 red = 0, green = 0, blue = 0, count = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb c = picture.pixel(x, y);
                if (!Covers(mask, x, y) || SharedByAll(tribes, x, y, c))
                    continue;
                red += qRed(c);
                green += qGreen(c);
                blue += qBlue(c);
                ++count;
            }
        }
        if (count > 0)
            colours[tribe] = qRgb(int(red / count), int(green / count), int(blue / count));
    }
    return colours;
}

QImage TribeSwatch(const Tribe& tribe, QRgb colour, int side)
{
    QImage swatch(side, side, QImage::Format_RGB32);
    swatch.fill(colour);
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
        for (int x = 0; x < composed.width(); ++x)
            d[x] = (d[x] & m[x]) | p[x] | 0xff000000u;
    }
    return composed.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace arvenna

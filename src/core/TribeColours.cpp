/*
 * Derives each tribe's single display colour from its village picture and its mask. Pixels that
 * the mask covers are averaged, except those where every tribe's picture has the same colour.
 */
#include "TribeColours.h"

namespace arvenna {

namespace {

bool Covers(const QImage& mask, int x, int y)
{
    // A black mask pixel, whatever its alpha, marks a pixel of the village.
    return (mask.pixel(x, y) & 0xffffffu) == 0;
}

bool SharedByAll(const TribeTable& tribes, int x, int y, QRgb colour)
{
    // A tribe without a picture, or with one too small to reach the point, makes the pixel count
    // as distinctive.
    for (int other = 1; other <= TribeCount; ++other) {
        const QImage& picture = tribes[other].picture;
        if (picture.isNull() || !picture.valid(x, y) || picture.pixel(x, y) != colour)
            return false;
    }
    return true;
}

}  // namespace

TribeColourTable TribeColours(const TribeTable& tribes)
{
    TribeColourTable colours = GreyTribeColours();
    for (int tribe = 1; tribe <= TribeCount; ++tribe) {
        const QImage& picture = tribes[tribe].picture;
        const QImage& mask = tribes[tribe].pattern;
        // Such a tribe keeps the grey set above.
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
        // count stays 0 when every covered pixel is shared. The mean truncates, so red values 255
        // and 0 give 127.
        if (count > 0)
            colours[tribe] = qRgb(int(red / count), int(green / count), int(blue / count));
    }
    return colours;
}

}  // namespace arvenna

/*
 * Builds picture sets in memory for drawing tests. One set fills every picture with seeded
 * pseudo-random pixels. The other uses flat grounds and overlays that each cover a vertical band.
 * Every picture is 32 x 32 in RGB32. std::mt19937 gives the same sequence for a seed, so a seed
 * reproduces the same pixels.
 */
#include "TestPictures.h"

#include <random>

namespace arvenna::testing {

namespace {

constexpr QSize PictureSize(32, 32);

QImage Noise(std::mt19937& random)
{
    QImage picture(PictureSize, QImage::Format_RGB32);
    // The top byte is forced to 0xff so every pixel is opaque, and the low 24 bits take the random
    // colour.
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, 0xff000000u | (random() & 0xffffffu));
    }
    return picture;
}

QImage Solid(QRgb colour)
{
    QImage picture(PictureSize, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// An overlay over the columns from `from` on: the mask is black there and
// white elsewhere, the picture is the colour there and black elsewhere.
std::pair<QImage, QImage> Band(int from, QRgb colour)
{
    // For example, Band(8, colour) gives a mask that is black in columns 8 to 31 and white in 0 to
    // 7. The picture is the colour in columns 8 to 31 and black in 0 to 7.
    QImage mask = Solid(0xffffffffu);
    QImage picture = Solid(0xff000000u);
    for (int y = 0; y < PictureSize.height(); ++y) {
        for (int x = from; x < PictureSize.width(); ++x) {
            mask.setPixel(x, y, 0xff000000u);
            picture.setPixel(x, y, colour);
        }
    }
    return {mask, picture};
}

}  // namespace

TestPictures NoisyPictures(unsigned seed)
{
    std::mt19937 random(seed);
    TestPictures pictures;
    // ForEachPicture wants a second set alongside; it stays empty here, and every picture, masks
    // included, gets noise.
    PictureSets unused;
    ForEachPicture(pictures.sets, unused, [&random](QImage& picture, const QImage&) {
        picture = Noise(random);
        return true;
    });
    // Tribes are numbered from 1, so slot 0 keeps its default pictures.
    for (int tribe = 1; tribe <= TribeCount; ++tribe) {
        pictures.tribes[tribe].picture = Noise(random);
        pictures.tribes[tribe].pattern = Noise(random);
    }
    return pictures;
}

TestPictures BandedPictures()
{
    TestPictures pictures;
    PictureSets& sets = pictures.sets;
    for (int i = 0; i < LandTerrainCount; ++i) {
        sets.landPictures[i] = Solid(BandedGroundColour(i));
        // Band returns the mask first, so it lands in the pattern slot and the coloured band in
        // the picture slot.
        std::tie(sets.forestPatterns[i], sets.forestPictures[i]) = Band(4, BandedForestColour);
    }
    for (int i = 0; i < SpecialTerrainCount; ++i)
        sets.specialPictures[i] = Solid(BandedGroundColour(LandTerrainCount + i));
    for (int i = 0; i < OverlayVariants; ++i) {
        std::tie(sets.reliefPatterns[i], sets.reliefPictures[i]) = Band(8, BandedReliefColour);
        std::tie(sets.riverPatterns[i], sets.riverPictures[i]) = Band(16, BandedRiverColour);
    }
    for (int tribe = 1; tribe <= TribeCount; ++tribe)
        std::tie(pictures.tribes[tribe].pattern, pictures.tribes[tribe].picture) = Band(24, BandedVillageColour);
    return pictures;
}

}  // namespace arvenna::testing

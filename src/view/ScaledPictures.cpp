/*
 * Builds the pictures for one cell size from the full-size sets. Grounds and special pictures are
 * averaged down pixel by pixel, while every overlay family and each tribe's picture is reduced
 * together with its mask. The result carries the cell size it was made for.
 */
#include "ScaledPictures.h"

#include "PictureReduction.h"

namespace arvenna {

namespace {

// Mask i is reduced together with picture i of the same family, so the two stay aligned for the
// AND/OR drawing.
template <std::size_t N>
void ReduceOverlays(std::array<QImage, N>& masks, std::array<QImage, N>& pictures,
                    const std::array<QImage, N>& sourceMasks, const std::array<QImage, N>& sourcePictures,
                    QSize cellSize)
{
    for (std::size_t i = 0; i < N; ++i) {
        OverlayPair pair = ReduceOverlay(sourceMasks[i], sourcePictures[i], cellSize);
        masks[i] = std::move(pair.mask);
        pictures[i] = std::move(pair.picture);
    }
}

}  // namespace

ScaledPictures ScalePictures(const PictureSets& pictures, const TribeTable& tribes, QSize cellSize)
{
    ScaledPictures scaled;
    scaled.cellSize = cellSize;
    PictureSets& sets = scaled.sets;
    for (std::size_t i = 0; i < sets.landPictures.size(); ++i)
        sets.landPictures[i] = ReduceGround(pictures.landPictures[i], cellSize);
    for (std::size_t i = 0; i < sets.specialPictures.size(); ++i)
        sets.specialPictures[i] = ReduceGround(pictures.specialPictures[i], cellSize);
    ReduceOverlays(sets.forestPatterns, sets.forestPictures, pictures.forestPatterns, pictures.forestPictures,
                   cellSize);
    ReduceOverlays(sets.reliefPatterns, sets.reliefPictures, pictures.reliefPatterns, pictures.reliefPictures,
                   cellSize);
    ReduceOverlays(sets.riverPatterns, sets.riverPictures, pictures.riverPatterns, pictures.riverPictures, cellSize);
    ReduceOverlays(sets.mouthPatterns, sets.mouthPictures, pictures.mouthPatterns, pictures.mouthPictures, cellSize);
    // A picture without its mask (or the reverse) cannot be drawn by the mask
    // rule: the pair stays null.
    for (int tribe = 1; tribe <= TribeCount; ++tribe) {
        OverlayPair pair = ReduceOverlay(tribes[tribe].pattern, tribes[tribe].picture, cellSize);
        scaled.tribePatterns[tribe] = std::move(pair.mask);
        scaled.tribePictures[tribe] = std::move(pair.picture);
    }
    return scaled;
}

}  // namespace arvenna

#include "ScaledPictures.h"

namespace arvenna {

namespace {

QImage Scaled(const QImage& picture, QSize cellSize)
{
    if (picture.isNull())
        return {};
    QImage scaled = picture.size() == cellSize
                        ? picture
                        : picture.scaled(cellSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return scaled.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

ScaledPictures ScalePictures(const PictureSets& pictures, const TribeTable& tribes, QSize cellSize)
{
    ScaledPictures scaled;
    scaled.cellSize = cellSize;
    ForEachPicture(scaled.sets, pictures, [cellSize](QImage& target, const QImage& source) {
        target = Scaled(source, cellSize);
        return true;
    });
    for (int tribe = 1; tribe <= TribeCount; ++tribe) {
        // A picture without its mask (or the reverse) cannot be drawn by the mask rule.
        if (tribes[tribe].picture.isNull() || tribes[tribe].pattern.isNull())
            continue;
        scaled.tribePictures[tribe] = Scaled(tribes[tribe].picture, cellSize);
        scaled.tribePatterns[tribe] = Scaled(tribes[tribe].pattern, cellSize);
    }
    return scaled;
}

}  // namespace arvenna

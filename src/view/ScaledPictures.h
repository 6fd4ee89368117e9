#pragma once

#include "core/PictureSets.h"
#include "core/TerrainCatalog.h"

#include <QImage>
#include <QSize>

#include <array>

namespace arvenna {

// Every picture a cell is drawn from, brought once to one cell size: grounds
// averaged, overlays reduced together with their masks so that thin features
// stay and the AND/OR rule of masks and overlays still holds.
struct ScaledPictures {
    QSize cellSize;
    PictureSets sets;
    std::array<QImage, TribeCount + 1> tribePictures;  // null where the tribe has no picture
    std::array<QImage, TribeCount + 1> tribePatterns;
};

ScaledPictures ScalePictures(const PictureSets& pictures, const TribeTable& tribes, QSize cellSize);

}  // namespace arvenna

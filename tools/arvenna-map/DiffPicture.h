#pragma once

#include "compare/MapComparison.h"
#include "core/PictureSets.h"
#include "core/TerrainCatalog.h"
#include "render/MapImageFile.h"

#include <QRgb>

namespace arvenna {

// The frame around a changed cell: magenta, with a white line inside it
// where the cell is large enough, reads on every ground and on the tribes'
// colours; the unchanged cells around it are dimmed.
constexpr QRgb ChangeFrameColour = 0xffff00ffu;
constexpr QRgb ChangeFrameInnerColour = 0xffffffffu;

// An unchanged cell's pixel, dimmed: each channel halfway to the pixel's
// grey, then darkened to at most 115 of 255, so that the brightest ground
// stays darker than any changed cell of a light ground.
constexpr QRgb DimmedPixel(QRgb pixel)
{
    const unsigned red = (pixel >> 16) & 0xffu;
    const unsigned green = (pixel >> 8) & 0xffu;
    const unsigned blue = pixel & 0xffu;
    const unsigned grey = (red + green + blue) / 3;
    auto dim = [grey](unsigned channel) { return 20 + (channel + grey) * 3 / 16; };
    return 0xff000000u | (dim(red) << 16) | (dim(green) << 8) | dim(blue);
}

// Writes a picture of `grid` (the second map of `comparison`) as `render`
// draws it at `zoomLevel`, every changed cell framed and every other dimmed.
// Cells beyond the part both maps have count as changed.
MapImageResult WriteDiffPicture(const MapGrid& grid, const MapComparison& comparison, const QString& path,
                                int zoomLevel, const PictureSets& pictures, const TribeTable& tribes);

}  // namespace arvenna

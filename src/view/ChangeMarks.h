#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

namespace arvenna {

// How a picture of a map compared with another marks the cells that differ:
// a magenta frame with a white line inside it (where the cell is large
// enough) reads on every ground and on the tribes' colours, and the cells
// that do not differ are dimmed around it.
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

// Frames the cell drawn in `cell` of `picture` (RGB32), the frame as wide as
// a sixteenth of the cell (at least a pixel).
void FrameChangedCell(QImage& picture, const QRect& cell);

// Dims the pixels of `cell` in `picture` (RGB32).
void DimUnchangedCell(QImage& picture, const QRect& cell);

}  // namespace arvenna

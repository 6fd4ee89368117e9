#pragma once

#include <QImage>
#include <QSize>

namespace arvenna {

// Pictures drawn at less than full size are reduced, not sampled: every
// source pixel falls into exactly one pixel of the reduced picture, so a
// feature one pixel wide (a minor river, the rim of a tent) survives at a
// quarter of full size instead of vanishing between samples.
//
// A picture is reduced only where it is at least as large as the cell in both
// directions; a picture of the cell's size is returned as it is, and a smaller
// one is stretched by repeating pixels.

// An opaque ground: each reduced pixel is the average of the pixels under it.
QImage ReduceGround(const QImage& picture, QSize cellSize);

struct OverlayPair {
    QImage mask;     // white where the map shows through, black where the overlay covers it
    QImage picture;  // black wherever the mask is white
};

// An overlay and its mask, reduced together: a reduced mask pixel is opaque
// wherever any mask pixel under it is (the masks are ANDed), and its colour is
// the average of the overlay's pixels under the opaque ones. The reduced
// picture stays black wherever the reduced mask lets the map through. A
// picture of another size than its mask is first stretched to the mask.
// Both results are null when either input is.
OverlayPair ReduceOverlay(const QImage& mask, const QImage& picture, QSize cellSize);

}  // namespace arvenna

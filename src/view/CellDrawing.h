#pragma once

#include "CellLook.h"
#include "ScaledPictures.h"

#include <QImage>
#include <QPoint>

#include <cstdint>

namespace arvenna {

// A block of RGB32 pixels: `stride` pixels from one row to the next.
struct PixelBlock {
    std::uint32_t* pixels;
    qsizetype stride;
};

// Draws a cell of the given look into the cell-sized block: the ground as a
// plain copy, then forest, relief, river and village, each as its mask with
// AND and its picture with OR. The ground covers the whole cell, so nothing of
// what the block held before shows through.
void ComposeCell(const CellLook& look, const ScaledPictures& pictures, PixelBlock block);

// ComposeCell into `target` (RGB32) with the cell's top-left corner at `at`;
// the whole cell must lie inside the target.
void DrawCell(QImage& target, QPoint at, const CellLook& look, const ScaledPictures& pictures);

}  // namespace arvenna

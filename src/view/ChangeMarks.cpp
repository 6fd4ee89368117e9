/*
 * Draws the marks that set a picture's changed cells apart from the rest: a ring on a changed
 * cell, with a one-pixel inner ring when the cell is large enough, and a per-pixel dimming of an
 * unchanged cell. Every write is clipped to the picture and goes straight into its 32-bit
 * scanlines.
 */
#include "ChangeMarks.h"

#include <algorithm>

namespace arvenna {

namespace {

// Parts of `rect` outside the picture are skipped, and an empty intersection fills no row; the
// right edge is inclusive, hence the +1.
void FillRect(QImage& picture, const QRect& rect, QRgb colour)
{
    const QRect clipped = rect & picture.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        std::fill(row + clipped.left(), row + clipped.right() + 1, colour);
    }
}

// A ring `width` pixels wide just inside `rect`.
void DrawRing(QImage& picture, const QRect& rect, int width, QRgb colour)
{
    // Top, bottom, left and right strips, overlapping at the corners.
    FillRect(picture, QRect(rect.left(), rect.top(), rect.width(), width), colour);
    FillRect(picture, QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width), colour);
    FillRect(picture, QRect(rect.left(), rect.top(), width, rect.height()), colour);
    FillRect(picture, QRect(rect.right() - width + 1, rect.top(), width, rect.height()), colour);
}

}  // namespace

void FrameChangedCell(QImage& picture, const QRect& cell)
{
    // The frame is a sixteenth of the shorter side, rounded to nearest: a 33-pixel cell gives (33
    // + 8) / 16 = 2, and a 5-pixel cell gives 0, raised to 1.
    const int frame = std::max(1, (std::min(cell.width(), cell.height()) + 8) / 16);
    DrawRing(picture, cell, frame, ChangeFrameColour);
    if (cell.width() >= 4 * frame + 2 && cell.height() >= 4 * frame + 2)
        DrawRing(picture, cell.adjusted(frame, frame, -frame, -frame), 1, ChangeFrameInnerColour);
}

// Each pixel of the clipped cell is replaced by DimmedPixel of itself.
void DimUnchangedCell(QImage& picture, const QRect& cell)
{
    const QRect clipped = cell & picture.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            row[x] = DimmedPixel(row[x]);
    }
}

}  // namespace arvenna

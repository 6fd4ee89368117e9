#pragma once

class QColor;
class QPainter;
class QRect;

namespace arvenna {

// A frame `width` pixels wide drawn inside the rectangle's bounds, as the
// window's drawn shapes (cursor, palette mark, about box frames) are.
void DrawInnerFrame(QPainter& painter, const QRect& bounds, int width, const QColor& colour);

}  // namespace arvenna

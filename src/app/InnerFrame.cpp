/*
 * Paints four filled bands along the rectangle's edges, so the frame stays wholly inside `bounds`.
 */
#include "InnerFrame.h"

#include <QPainter>

namespace arvenna {

void DrawInnerFrame(QPainter& painter, const QRect& bounds, int width, const QColor& colour)
{
    painter.fillRect(QRect(bounds.left(), bounds.top(), bounds.width(), width), colour);
    // bottom() is top + height - 1, so with top 0, height 10, width 2 the band covers rows 8 and
    // 9.
    painter.fillRect(QRect(bounds.left(), bounds.bottom() - width + 1, bounds.width(), width), colour);
    painter.fillRect(QRect(bounds.left(), bounds.top(), width, bounds.height()), colour);
    painter.fillRect(QRect(bounds.right() - width + 1, bounds.top(), width, bounds.height()), colour);
}

}  // namespace arvenna

/*
 * On each axis, the corner is pulled back so the frame ends on screen, then pushed to the screen's
 * start, which wins for oversized frames.
 */
#include "ScreenPlacement.h"

#include <algorithm>

namespace arvenna {

QPoint KeptOnScreen(const QRect& frame, const QRect& screen)
{
    const int x = std::max(screen.left(), std::min(frame.left(), screen.right() + 1 - frame.width()));
    const int y = std::max(screen.top(), std::min(frame.top(), screen.bottom() + 1 - frame.height()));
    return {x, y};
}

}  // namespace arvenna

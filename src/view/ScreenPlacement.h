#pragma once

#include <QPoint>
#include <QRect>

namespace arvenna {

// Where a window whose frame would stand at `frame` goes so that all of it is
// on `screen` (the screen's available area): moved in as little as it takes,
// and to the screen's top left where it is larger than the screen.
QPoint KeptOnScreen(const QRect& frame, const QRect& screen);

}  // namespace arvenna

#pragma once

#include "view/LayoutAnchor.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <map>
#include <vector>

namespace arvenna {

// A control as the layout sees it when it is captured.
struct ControlPlacement {
    ControlId control;
    QString tag;
    QRect geometry;       // inside its container
    QSize containerSize;  // the container's outer size
};

// Reads the layout keywords of each control's tag ("MOVE;", "VMOVE;",
// "HMOVE;", "RESIZE;", "VRESIZE;", "HRESIZE;", each closed by ";") and
// records how far the control stands from its container's far edges. Controls
// without keywords get no anchor. Order is kept: containers come first.
std::vector<LayoutAnchor> CaptureLayoutAnchors(const std::vector<ControlPlacement>& controls);

// Where an anchored control goes in a container of the given size. Moves may
// go negative; a size that would be 0 or less is left as it was.
QRect ApplyLayoutAnchor(const LayoutAnchor& anchor, const QRect& geometry, const QSize& containerSize);

// Places every anchored control of the main window, in anchor order, for a
// window whose client area has the given size. `geometries` holds the current
// geometry of every control (containers as outer size) and is updated.
void ApplyLayoutAnchors(const std::vector<LayoutAnchor>& anchors, QSize windowSize,
                        std::map<ControlId, QRect>& geometries);

}  // namespace arvenna

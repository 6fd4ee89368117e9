#include "LayoutAnchors.h"

namespace arvenna {

namespace {

// The keyword must be framed by ';' on both sides, so "MOVE" never matches inside ";VMOVE;" or
// ";HMOVE;", and "RESIZE" never matches inside ";VRESIZE;" or ";HRESIZE;".
bool HasKeyword(const QString& key, const char* keyword)
{
    return key.contains(QLatin1Char(';') + QLatin1String(keyword) + QLatin1Char(';'), Qt::CaseSensitive);
}

}  // namespace

std::vector<LayoutAnchor> CaptureLayoutAnchors(const std::vector<ControlPlacement>& controls)
{
    std::vector<LayoutAnchor> anchors;
    for (const ControlPlacement& c : controls) {
        // The leading ';' lets the tag's first keyword match; each keyword must end in ';' to be
        // found.
        const QString key = QLatin1Char(';') + c.tag;
        const QRect& g = c.geometry;
        const QSize& box = c.containerSize;
        LayoutAnchor anchor{c.control};
        // Resize is tested after move, so it wins on an axis that has both.
        if (HasKeyword(key, "VMOVE") || HasKeyword(key, "MOVE")) {
            // Move keeps the gap from the container's far edge to the control's top or left edge.
            // For Info, with HMOVE in a 668-wide window and left edge 580, that gap is 88.
            anchor.verticalDistance = box.height() - g.top();
            anchor.verticalMode = AnchorMode::Move;
        }
        if (HasKeyword(key, "HMOVE") || HasKeyword(key, "MOVE")) {
            anchor.horizontalDistance = box.width() - g.left();
            anchor.horizontalMode = AnchorMode::Move;
        }
        if (HasKeyword(key, "VRESIZE") || HasKeyword(key, "RESIZE")) {
            // Resize keeps the gap from the control's far edge to the container's far edge. For
            // Info, with VRESIZE in a 486-high window, the gap is 486 - 4 - 481 = 1.
            anchor.verticalDistance = box.height() - g.top() - g.height();
            anchor.verticalMode = AnchorMode::Resize;
        }
        if (HasKeyword(key, "HRESIZE") || HasKeyword(key, "RESIZE")) {
            anchor.horizontalDistance = box.width() - g.left() - g.width();
            anchor.horizontalMode = AnchorMode::Resize;
        }
        // Controls whose tags carry no keyword are dropped, so `anchors` holds only controls that
        // follow an edge.
        if (anchor.verticalMode != AnchorMode::None || anchor.horizontalMode != AnchorMode::None)
            anchors.push_back(anchor);
    }
    return anchors;
}

// Move is applied before Resize on each axis. An axis holds only one mode, so Resize measures from
// the edge the control already has. At a window of 800 × 600, Info moves to left 800 - 88 = 712
// and grows to height 600 - 4 - 1 = 595.
QRect ApplyLayoutAnchor(const LayoutAnchor& anchor, const QRect& geometry, const QSize& containerSize)
{
    QRect placed = geometry;
    if (anchor.verticalMode == AnchorMode::Move)
        placed.moveTop(containerSize.height() - anchor.verticalDistance);
    if (anchor.horizontalMode == AnchorMode::Move)
        placed.moveLeft(containerSize.width() - anchor.horizontalDistance);
    if (anchor.verticalMode == AnchorMode::Resize) {
        const int height = containerSize.height() - placed.top() - anchor.verticalDistance;
        // A height of 0 or less leaves the old height, so a window shrunk past a control's margins
        // never collapses it.
        if (height > 0)
            placed.setHeight(height);
    }
    if (anchor.horizontalMode == AnchorMode::Resize) {
        const int width = containerSize.width() - placed.left() - anchor.horizontalDistance;
        if (width > 0)
            placed.setWidth(width);
    }
    return placed;
}

void ApplyLayoutAnchors(const std::vector<LayoutAnchor>& anchors, QSize windowSize,
                        std::map<ControlId, QRect>& geometries)
{
    for (const LayoutAnchor& anchor : anchors) {
        // Every anchored control and every container other than Window must be in `geometries`, or
        // map::at throws std::out_of_range.
        const ControlId container = DesignOf(anchor.control).container;
        // Containers come first, so a container is already in its new place.
        const QSize containerSize = container == ControlId::Window ? windowSize : geometries.at(container).size();
        QRect& geometry = geometries.at(anchor.control);
        geometry = ApplyLayoutAnchor(anchor, geometry, containerSize);
    }
}

}  // namespace arvenna

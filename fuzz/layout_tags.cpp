// The layout keywords of control tags: at the size it was captured in, a
// window lays every control out where it stands; grown, a moving control
// moves by the growth and keeps its size, a resizing one grows by it and
// keeps its place.
//
// Input: four bytes of growth, then tags separated by NUL bytes.

#include "FuzzCheck.h"

#include "view/LayoutAnchors.h"

#include <QList>

#include <algorithm>

namespace {

using namespace arvenna;

constexpr QSize DesignContainer(600, 500);

QRect PlacementOf(int i)
{
    return QRect(10 + 17 * i, 20 + 13 * i, 50 + 7 * i, 30 + 5 * i);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
        return 0;
    const int grownWidth = data[0] | (data[1] << 8);
    const int grownHeight = data[2] | (data[3] << 8);
    const QList<QByteArray> tags = QByteArray(reinterpret_cast<const char*>(data) + 4, qsizetype(size) - 4).split('\0');

    std::vector<ControlPlacement> controls;
    for (int i = 0; i < tags.size() && i < 8; ++i)
        controls.push_back({static_cast<ControlId>(i), QString::fromLatin1(tags[i]), PlacementOf(i), DesignContainer});
    const std::vector<LayoutAnchor> anchors = CaptureLayoutAnchors(controls);
    FUZZ_CHECK(anchors.size() <= controls.size());

    const QSize grown = DesignContainer + QSize(grownWidth, grownHeight);
    for (const LayoutAnchor& anchor : anchors) {
        const QRect design = PlacementOf(static_cast<int>(anchor.control));
        FUZZ_CHECK(anchor.verticalMode != AnchorMode::None || anchor.horizontalMode != AnchorMode::None);
        FUZZ_CHECK(ApplyLayoutAnchor(anchor, design, DesignContainer) == design);

        const QRect placed = ApplyLayoutAnchor(anchor, design, grown);
        const int dx = anchor.horizontalMode == AnchorMode::Move ? grownWidth : 0;
        const int dy = anchor.verticalMode == AnchorMode::Move ? grownHeight : 0;
        const int dw = anchor.horizontalMode == AnchorMode::Resize ? grownWidth : 0;
        const int dh = anchor.verticalMode == AnchorMode::Resize ? grownHeight : 0;
        FUZZ_CHECK(placed == QRect(design.left() + dx, design.top() + dy, design.width() + dw, design.height() + dh));
    }
    // A control whose tag holds no keyword gets no anchor and stays where it is.
    for (const ControlPlacement& control : controls) {
        const bool anchored = std::any_of(anchors.begin(), anchors.end(),
                                          [&](const LayoutAnchor& a) { return a.control == control.control; });
        if (!control.tag.contains(u';'))
            FUZZ_CHECK(!anchored);
    }
    return 0;
}

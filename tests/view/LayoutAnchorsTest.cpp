/*
 * Checks that layout anchors taken from the main window's design move and resize controls as the
 * window's client area changes. The fixture walks MainWindowDesign in order and records each
 * control's geometry together with the size of its container, either the window's client area or a
 * control recorded earlier. CaptureLayoutAnchors turns those placements into anchors, and
 * ApplyLayoutAnchors rewrites the geometry map for a new client size. A last test feeds single
 * placements with chosen tags to show which keywords set a mode on each axis.
 */
#include "view/LayoutAnchors.h"

#include <gtest/gtest.h>

namespace arvenna {
namespace {

// The main window as designed, captured the way start-up does.
class DesignedWindow : public ::testing::Test {
protected:
    DesignedWindow()
    {
        std::vector<ControlPlacement> placements;
        for (const ControlDesign& c : MainWindowDesign) {
            geometries[c.id] = c.geometry;
            // geometries.at throws std::out_of_range for a container that has not been recorded
            // yet, so the design must list every container before the controls inside it.
            const QSize container =
                c.container == ControlId::Window ? MainWindowClientSize : geometries.at(c.container).size();
            placements.push_back({c.id, DesignText(c.tag), c.geometry, container});
        }
        anchors = CaptureLayoutAnchors(placements);
    }

    // The design geometry of a control, shifted by dx, dy and grown by dw, dh pixels, which is
    // what an anchored control should become.
    QRect moved(ControlId id, int dx, int dy, int dw, int dh) const
    {
        const QRect g = DesignOf(id).geometry;
        return QRect(g.left() + dx, g.top() + dy, g.width() + dw, g.height() + dh);
    }

    // Starts as the design geometries and is rewritten in place by each ApplyLayoutAnchors call.
    std::map<ControlId, QRect> geometries;
    std::vector<LayoutAnchor> anchors;
};

TEST_F(DesignedWindow, OnlyTaggedControlsAreAnchoredContainersFirst)
{
    std::vector<ControlId> anchored;
    for (const LayoutAnchor& a : anchors)
        anchored.push_back(a.control);
    // Anchors come out in design order, and Terrains has none.
    EXPECT_EQ(anchored,
              (std::vector{ControlId::Info, ControlId::MapContainer, ControlId::HScroll1, ControlId::VScroll1}));
}

TEST_F(DesignedWindow, GrowingWindowMovesThePanelAndGrowsTheMapView)
{
    // 300 twips taller and 450 twips wider: 20 and 30 pixels.
    ApplyLayoutAnchors(anchors, MainWindowClientSize + QSize(30, 20), geometries);
    // Info moves right by the full 30 and grows by the full 20, MapContainer grows on both axes,
    // and each scroll bar moves on one axis and grows on the other; Terrains keeps its design
    // place.
    EXPECT_EQ(geometries[ControlId::Info], moved(ControlId::Info, 30, 0, 0, 20));
    EXPECT_EQ(geometries[ControlId::MapContainer], moved(ControlId::MapContainer, 0, 0, 30, 20));
    EXPECT_EQ(geometries[ControlId::HScroll1], moved(ControlId::HScroll1, 0, 20, 30, 0));
    EXPECT_EQ(geometries[ControlId::VScroll1], moved(ControlId::VScroll1, 30, 0, 0, 20));
    EXPECT_EQ(geometries[ControlId::Terrains], DesignOf(ControlId::Terrains).geometry);
}

TEST_F(DesignedWindow, ShrinkingToNothingKeepsSizesPositiveAndRestoresPlaces)
{
    // Shrinking to zero must not give any control a zero or negative size, while Info, which
    // follows the right edge, may pass beyond the left side.
    ApplyLayoutAnchors(anchors, QSize(0, 0), geometries);
    for (const auto& [id, g] : geometries) {
        EXPECT_GT(g.width(), 0);
        EXPECT_GT(g.height(), 0);
    }
    EXPECT_LT(geometries[ControlId::Info].left(), 0);

    // Returning to the designed size restores every design geometry exactly, so results are worked
    // out from the captured distances and not from the geometry left by the last call.
    ApplyLayoutAnchors(anchors, MainWindowClientSize, geometries);
    for (const ControlDesign& c : MainWindowDesign)
        EXPECT_EQ(geometries[c.id], c.geometry) << static_cast<int>(c.id);
}

TEST(LayoutKeywords, MatchExactlyWithTheirClosingSemicolon)
{
    const QRect g(10, 20, 30, 40);
    const QSize box(100, 200);
    struct Case {
        const char* tag;
        AnchorMode vertical;
        AnchorMode horizontal;
    };
    // Matching is case-sensitive, a keyword counts only with its semicolon, RESIZE beats MOVE in
    // either order, and a keyword run into other letters, as in XVMOVE, is not matched.
    const Case cases[] = {
        {"RESIZE", AnchorMode::None, AnchorMode::None},
        {"resize;", AnchorMode::None, AnchorMode::None},
        {"FREEZE", AnchorMode::None, AnchorMode::None},
        {"MOVE;RESIZE;", AnchorMode::Resize, AnchorMode::Resize},
        {"RESIZE;MOVE;", AnchorMode::Resize, AnchorMode::Resize},
        {"HMOVE;", AnchorMode::None, AnchorMode::Move},
        {"VMOVE;HRESIZE;", AnchorMode::Move, AnchorMode::Resize},
        {"XVMOVE;", AnchorMode::None, AnchorMode::None},
    };
    for (const Case& c : cases) {
        const auto anchors = CaptureLayoutAnchors({{ControlId::Info, c.tag, g, box}});
        // A control with no keyword gets no anchor at all, so an empty result counts as None on
        // both axes.
        const AnchorMode vertical = anchors.empty() ? AnchorMode::None : anchors[0].verticalMode;
        const AnchorMode horizontal = anchors.empty() ? AnchorMode::None : anchors[0].horizontalMode;
        EXPECT_EQ(vertical, c.vertical) << c.tag;
        EXPECT_EQ(horizontal, c.horizontal) << c.tag;
        EXPECT_EQ(anchors.empty(), c.vertical == AnchorMode::None && c.horizontal == AnchorMode::None) << c.tag;
    }
    const auto resize = CaptureLayoutAnchors({{ControlId::Info, "RESIZE;", g, box}});
    // Each distance runs from the control's far edge to its container's: 200 - 20 - 40 = 140 down
    // and 100 - 10 - 30 = 60 across.
    EXPECT_EQ(resize[0].verticalDistance, 200 - 20 - 40);
    EXPECT_EQ(resize[0].horizontalDistance, 100 - 10 - 30);
}

}  // namespace
}  // namespace arvenna

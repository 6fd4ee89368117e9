/*
 * Checks the main window's zoom menu and scroll bars on a 40 x 30 ocean map made in place.
 * checkedZoomLevels lists every zoom level whose action is checked, so a test can demand exactly
 * one. Sizes follow from the cell size: 32 pixels at level 1 and 16 at level 2.
 */
#include "app/MainWindow.h"

#include "support/ScriptedPlatform.h"
#include "support/WindowFixture.h"
#include "view/Viewport.h"

#include <QAction>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace arvenna {
namespace {

// The main window with a 40 x 30 map made in place, as New would make it.
class WindowWithMap : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(testing::ShowMapInWindow(window, MapGrid(40, 30, OceanTile))); }

    QWidget* map() const { return window.control(ControlId::Map); }
    QScrollBar* scrollBar(ControlId id) const { return static_cast<QScrollBar*>(window.control(id)); }

    std::vector<int> checkedZoomLevels() const
    {
        std::vector<int> checked;
        for (int level = 1; level <= ZoomLevelCount; ++level) {
            if (window.zoomAction(level)->isChecked())
                checked.push_back(level);
        }
        return checked;
    }

    testing::ScriptedPlatform platform;
    MainWindow window{platform};
};

TEST_F(WindowWithMap, ZoomMenuResizesTheSurfaceAndKeepsOneCheckMark)
{
    // 40 x 30 cells at 32 pixels give 1280 x 960.
    EXPECT_EQ(map()->size(), QSize(1280, 960));
    window.zoomAction(2)->trigger();
    // Level 2 halves the cell to 16 pixels: 640 x 480.
    EXPECT_EQ(map()->size(), QSize(640, 480));
    EXPECT_EQ(checkedZoomLevels(), std::vector<int>{2});

    // The checked item stays checked when chosen again.
    window.zoomAction(2)->trigger();
    EXPECT_EQ(checkedZoomLevels(), std::vector<int>{2});
    EXPECT_EQ(window.state().view.tileSize, 16.0);
}

TEST_F(WindowWithMap, ScrollBarsMoveTheSurfaceByWholeCells)
{
    window.zoomAction(2)->trigger();
    QScrollBar* horizontal = scrollBar(ControlId::HScroll1);
    QScrollBar* vertical = scrollBar(ControlId::VScroll1);
    // Scroll bar ranges count cells, not pixels: 40 columns and 30 rows.
    EXPECT_EQ(horizontal->maximum(), 40);
    EXPECT_EQ(vertical->maximum(), 30);
    EXPECT_EQ(horizontal->pageStep(), 10);

    for (int click = 0; click < 3; ++click)
        horizontal->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    vertical->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // Three single steps move 3 cells of 16 pixels, 48; one vertical page step moves 10 cells,
    // 160.
    EXPECT_EQ(map()->pos(), QPoint(-48, -160));
}

}  // namespace
}  // namespace arvenna

/*
 * Drives the main window's Tools menu, village mode, rectangle drags and the overview window on a
 * 40 x 30 map of plains shown by ShowMapInWindow. Tests click cells of the MapWidget at CellCentre
 * points and read the outcome back from EditorState: the chosen tool, the grid, ChangedCells
 * against PlainsTile and the Undo caption. Strokes are made with the left button and Shift held.
 * The overview's image is read pixel by pixel, each cell spanning `scale` pixels.
 */
#include "app/MainWindow.h"
#include "app/MapWidget.h"
#include "app/OverviewWindow.h"

#include "support/EditorFixture.h"
#include "support/ScriptedPlatform.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace arvenna {
namespace {

using Cells = std::set<std::pair<int, int>>;

// The main window with the program's pictures and a 40 x 30 map of plains.
class WindowWithTools : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(testing::ShowMapInWindow(window, MapGrid(40, 30, testing::PlainsTile)));
        // The window must be on screen before mouse and key events reach the map.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    EditorState& state() { return window.state(); }
    MapWidget* map() const { return window.mapWidget(); }

    testing::ScriptedPlatform platform;
    MainWindow window{platform};
};

TEST_F(WindowWithTools, ToolsMenuChoosesOneToolByItemOrKey)
{
    const std::pair<MapTool, QString> items[] = {{MapTool::Brush, "&Brush"},
                                                 {MapTool::Fill, "&Fill"},
                                                 {MapTool::Line, "&Line"},
                                                 {MapTool::Rectangle, "&Rectangle"},
                                                 {MapTool::Pick, "P&ick"}};
    // Letter i is the shortcut of item i: Brush B, Fill F, Line L, Rectangle R, Pick I.
    const QString keys = QStringLiteral("BFLRI");
    for (std::size_t i = 0; i < std::size(items); ++i) {
        QAction* action = window.toolAction(items[i].first);
        EXPECT_EQ(action->text(), items[i].second);
        EXPECT_EQ(action->shortcut(), QKeySequence(keys.mid(int(i), 1)));
    }
    EXPECT_TRUE(window.toolAction(MapTool::Brush)->isChecked());
    EXPECT_EQ(window.toolLabel()->text(), "Tool: Brush") << "shown as soon as a map is open";
    window.toolAction(MapTool::Line)->trigger();
    EXPECT_EQ(state().tools.tool(), MapTool::Line);
    EXPECT_EQ(window.toolName(), "Line");
    EXPECT_EQ(window.toolLabel()->text(), "Tool: Line") << "the status bar names the tool";
    // The tool actions are exclusive: checking Line unchecks Brush.
    EXPECT_FALSE(window.toolAction(MapTool::Brush)->isChecked());
    EXPECT_EQ(window.overviewAction()->text(), "&Overview");
    EXPECT_EQ(window.overviewAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
}

// Village mode paints with the brush: the Tools menu and the status bar say
// so while it lasts, and the tool chosen before comes back after it.
TEST_F(WindowWithTools, VillageModeDisablesTheTerrainToolsAndUsesTheBrush)
{
    // Fill is chosen first so the test can see it come back when village mode ends.
    window.toolAction(MapTool::Fill)->trigger();
    // The village button switches village mode on; a second click on it switches it off.
    QTest::mouseClick(window.control(ControlId::CmdIndian), Qt::LeftButton);
    for (const MapTool tool : {MapTool::Fill, MapTool::Line, MapTool::Rectangle})
        EXPECT_FALSE(window.toolAction(tool)->isEnabled());
    EXPECT_TRUE(window.toolAction(MapTool::Brush)->isEnabled());
    EXPECT_TRUE(window.toolAction(MapTool::Pick)->isEnabled());
    EXPECT_TRUE(window.toolAction(MapTool::Brush)->isChecked());
    EXPECT_EQ(window.toolLabel()->text(), "Tool: Brush");

    QTest::mousePress(map(), Qt::LeftButton, Qt::ShiftModifier, testing::CellCentre(3, 3));
    // Press and release at the same cell make a one-cell stroke.
    QTest::mouseRelease(map(), Qt::LeftButton, Qt::ShiftModifier, testing::CellCentre(3, 3));
    EXPECT_EQ(state().document.grid().at(3, 3).tribe, 1) << "Shift+left places a village";
    // The Undo caption names the last change.
    EXPECT_EQ(window.undoAction()->text(), "&Undo Village");

    QTest::mouseClick(window.control(ControlId::CmdIndian), Qt::LeftButton);
    EXPECT_TRUE(window.toolAction(MapTool::Fill)->isEnabled());
    EXPECT_TRUE(window.toolAction(MapTool::Fill)->isChecked());
    EXPECT_EQ(window.toolLabel()->text(), "Tool: Fill");
}

TEST_F(WindowWithTools, ARectangleDragShowsItsOutlineAndEscapeDropsIt)
{
    window.toolAction(MapTool::Rectangle)->trigger();
    // The terrain is set in the state directly rather than through the palette.
    state().tools.selectedTerrain = PaletteEntry::Ocean;
    QTest::mousePress(map(), Qt::LeftButton, Qt::ShiftModifier, testing::CellCentre(2, 2));
    testing::DragTo(map(), testing::CellCentre(5, 4), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_TRUE(state().tools.shapeDrag);
    // Escape during the drag drops the pending shape, so the release that follows changes no cell.
    QTest::keyClick(map(), Qt::Key_Escape);
    EXPECT_FALSE(state().tools.shapeDrag);
    QTest::mouseRelease(map(), Qt::LeftButton, Qt::ShiftModifier, testing::CellCentre(5, 4));
    EXPECT_TRUE(testing::ChangedCells(state(), testing::PlainsTile).empty());

    QTest::mousePress(map(), Qt::LeftButton, Qt::ShiftModifier, testing::CellCentre(2, 2));
    testing::DragTo(map(), testing::CellCentre(3, 3), Qt::LeftButton, Qt::ShiftModifier);
    QTest::mouseRelease(map(), Qt::LeftButton, Qt::ShiftModifier, testing::CellCentre(3, 3));
    // A drag from (2, 2) to (3, 3) fills both corners and everything between, four cells.
    EXPECT_EQ(testing::ChangedCells(state(), testing::PlainsTile), (Cells{{2, 2}, {3, 2}, {2, 3}, {3, 3}}));
    EXPECT_EQ(window.undoAction()->text(), "&Undo Rectangle");
}

TEST_F(WindowWithTools, TheOverviewShowsTheMapFollowsAStrokeAndScrollsTheView)
{
    // The overview does not exist until its action is first triggered.
    ASSERT_EQ(window.overviewWindow(), nullptr);
    window.overviewAction()->trigger();
    OverviewWindow* overview = window.overviewWindow();
    ASSERT_NE(overview, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(overview));
    EXPECT_TRUE(window.overviewAction()->isChecked());
    EXPECT_EQ(overview->parentWidget(), &window);
    const QImage& image = overview->image();
    // One cell is `scale` pixels wide; a 160-pixel image over 40 columns gives 4.
    const int scale = image.width() / 40;
    ASSERT_GE(scale, 1);
    ASSERT_EQ(image.size(), QSize(40, 30) * scale);
    // The top-left pixel gives the colour of a plains cell to compare against.
    const QRgb plains = image.pixel(0, 0);

    // A Shift-click with the brush reaches the overview through the same changes.
    state().tools.selectedTerrain = PaletteEntry::Ocean;
    QTest::mouseClick(map(), Qt::LeftButton, Qt::ShiftModifier, testing::CellCentre(3, 2));
    EXPECT_NE(image.pixel(3 * scale, 2 * scale), plains);
    // Cell (5, 2), two cells to the right, keeps the plains colour.
    EXPECT_EQ(image.pixel(5 * scale, 2 * scale), plains);

    // A click in the overview centres the view on that cell.
    EXPECT_EQ(overview->visiblePart().topLeft(), QPoint(0, 0));
    // The click lands on cell (30, 20) in overview pixels.
    QTest::mouseClick(overview, Qt::LeftButton, Qt::NoModifier, QPoint(30 * scale, 20 * scale));
    const QRect shown = overview->visiblePart();
    // The horizontal scroll value above zero shows the map view moved to the right.
    EXPECT_GT(state().view.hScrollValue, 0);
    EXPECT_TRUE(shown.contains(30, 20));

    // Triggering again hides the overview without deleting it, so `overview` is still used below.
    window.overviewAction()->trigger();
    EXPECT_TRUE(overview->isHidden());
    EXPECT_FALSE(window.overviewAction()->isChecked());

    // Its own close box takes the check mark away too.
    window.overviewAction()->trigger();
    EXPECT_TRUE(window.overviewAction()->isChecked());
    // Closing the overview itself, not through the action, must also update the check mark.
    overview->close();
    EXPECT_FALSE(window.overviewAction()->isChecked());
}

}  // namespace
}  // namespace arvenna

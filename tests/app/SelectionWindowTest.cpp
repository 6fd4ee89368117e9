// The Edit menu's selection and clipboard items in the window: what is
// enabled when, the clipboard's two formats, and a paste placed with the mouse.
#include "app/MainWindow.h"
#include "app/MapWidget.h"
#include "files/CellClipboard.h"

#include "support/EditorFixture.h"
#include "support/ScriptedPlatform.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

namespace arvenna {
namespace {

// Each test gets a shown 30 x 20 plains map with text on the clipboard, so Paste starts disabled.
class WindowWithSelection : public ::testing::Test {
protected:
    void SetUp() override
    {
        // ShowMapInWindow must succeed before the exposure wait can mean anything.
        ASSERT_TRUE(testing::ShowMapInWindow(window, MapGrid(30, 20, testing::PlainsTile)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QGuiApplication::clipboard()->setText(QStringLiteral("not cells"));
    }

    EditorState& state() { return window.state(); }
    const MainMenus& menus() const { return window.menus(); }

    testing::ScriptedPlatform platform;
    MainWindow window{platform};
};

TEST_F(WindowWithSelection, CopyGivesCellsAndTheirPictureAndOnlyCellsEnablePaste)
{
    // With no selection, Copy and Crop are disabled, and so is Paste while the clipboard holds
    // only text.
    EXPECT_FALSE(menus().copy->isEnabled());
    EXPECT_FALSE(menus().cropToSelection->isEnabled());
    EXPECT_FALSE(menus().paste->isEnabled());
    CellSelection selection(state().document.size());
    selection.combine(QRect(2, 3, 3, 2), SelectionCombine::Replace);
    state().document.setSelection(selection);
    EXPECT_TRUE(menus().copy->isEnabled());
    EXPECT_TRUE(menus().deleteCells->isEnabled());

    menus().copy->trigger();
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(copied);
    // The cells format must decode back to a block the size of the selection, 3 x 2.
    const std::optional<CellBlock> block = DecodeCellBlock(copied->data(CellsMimeType));
    ASSERT_TRUE(block);
    EXPECT_EQ(block->size, QSize(3, 2));
    // The picture at full size, as the editor draws the cells.
    const QImage picture = QImage::fromData(copied->data(QStringLiteral("image/png")), "PNG");
    // The picture is drawn at 32 pixels per cell: 3 x 32 by 2 x 32 = 96 x 64.
    EXPECT_EQ(picture.size(), QSize(96, 64));
    EXPECT_TRUE(menus().paste->isEnabled());

    QGuiApplication::clipboard()->setText(QStringLiteral("plain text"));
    // Any clipboard content without the cells format disables Paste again.
    EXPECT_FALSE(menus().paste->isEnabled());
}

TEST_F(WindowWithSelection, APasteFollowsThePointerTurnsAndIsPlacedByAShiftClick)
{
    testing::SetUpMap(state(), [](MapGrid& grid, VillageList& villages) {
        // Forest at (0, 0), open land at (1, 0), and a village of tribe 3 on the second cell.
        grid.at(0, 0) = Tile{.terrain = 4, .kind = ForestedLand};
        grid.at(1, 0) = Tile{.terrain = 1, .kind = OpenLand};
        villages = {{3, 1, 0}};
    });
    CellSelection selection(state().document.size());
    selection.combine(QRect(0, 0, 2, 1), SelectionCombine::Replace);
    state().document.setSelection(selection);
    menus().copy->trigger();
    MapWidget* map = window.mapWidget();
    QTest::mouseMove(map, testing::CellCentre(10, 10));
    // The paste floats under the pointer instead of landing at once.
    menus().paste->trigger();
    ASSERT_TRUE(state().tools.floating);
    QTest::mouseMove(map, testing::CellCentre(20, 12));
    // Rotating the 2 x 1 block clockwise turns it into 1 x 2.
    menus().rotateClockwise->trigger();
    EXPECT_EQ(state().tools.floating->block.size, QSize(1, 2));
    // A Shift+click places the floating block, and the placed cells become the selection.
    QTest::mouseClick(map, Qt::LeftButton, Qt::ShiftModifier, testing::CellCentre(20, 12));

    EXPECT_FALSE(state().tools.floating);
    const QRect placed = state().document.selection().bounds();
    EXPECT_EQ(placed.size(), QSize(1, 2));
    // After the turn, the forest cell is on top and the village cell below it, so the village
    // moves with its cell to the row under the placed top.
    EXPECT_EQ(state().document.grid().at(placed.x(), placed.y()).kind, ForestedLand);
    EXPECT_EQ(state().document.villages().back(), (Village{3, std::int16_t(placed.x()), std::int16_t(placed.y() + 1)}));
    EXPECT_EQ(window.undoAction()->text(), QStringLiteral("&Undo Paste"));
}

}  // namespace
}  // namespace arvenna

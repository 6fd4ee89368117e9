/*
 * Checks how the main window guides the user: zooming with the Ctrl-wheel, menu shortcuts and
 * their tooltips, status-bar hover and hint text, palette tooltips, and the non-modal How to Edit
 * page. The GuidedWindow fixture shows a 200 x 150 ocean map in a window whose dialogs go to a
 * ScriptedPlatform. Each test sends Qt events or triggers actions on that window and then reads
 * back the checked zoom action, scroll bar values, label text or tooltips. Events are sent
 * synchronously, so their effects can be checked as soon as the call returns.
 */
#include "app/FittingLabel.h"
#include "app/HowToEditPage.h"
#include "app/MainWindow.h"
#include "app/MapWidget.h"

#include "support/EditorFixture.h"
#include "support/ScriptedPlatform.h"
#include "support/WindowFixture.h"
#include "view/CellGeometry.h"
#include "view/Viewport.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>

namespace arvenna {
namespace {

// The started window with a 200 x 150 map made in place, as New would make it.
class GuidedWindow : public ::testing::Test {
protected:
    // The ASSERTs stop the test here if the map cannot be shown or the window never appears.
    // Waiting for exposure makes the geometry and coordinate mapping used by the tests refer to a
    // window that is on screen.
    void SetUp() override
    {
        ASSERT_TRUE(testing::ShowMapInWindow(window, MapGrid(200, 150, OceanTile)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    MapWidget* map() const { return window.mapWidget(); }
    // The static_cast assumes the control for the id is a QScrollBar. It is only used with
    // HScroll1 and VScroll1.
    QScrollBar* scrollBar(ControlId id) const { return static_cast<QScrollBar*>(window.control(id)); }

    // `at` is in the map widget's own coordinates. Only the vertical angle delta is set, and the
    // pixel delta stays zero. In Qt's units one wheel notch is 120.
    void wheel(QPoint at, int delta, Qt::KeyboardModifiers modifiers)
    {
        QWheelEvent event(at, map()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        // sendEvent delivers the event at once, so the zoom or scroll it causes is already in
        // place when wheel returns.
        QApplication::sendEvent(map(), &event);
    }

    // The map cell shown at a point of the map's container.
    QPoint cellInView(QPoint inView) const
    {
        // Subtracting the map widget's position turns a point of its container into a point on the
        // map's surface, which is where the cell lookup works.
        const QPoint onSurface = inView - map()->pos();
        // state() is reached through a const_cast because this helper is const. The tile size of
        // the current zoom turns pixels into cells.
        const double size = const_cast<MainWindow&>(window).state().view.tileSize;
        return {CellAtPixel(onSurface.x(), size), CellAtPixel(onSurface.y(), size)};
    }

    // Returns the first zoom action from 1 to ZoomLevelCount that is checked, or 0 if none is.
    int checkedZoomLevel() const
    {
        for (int level = 1; level <= ZoomLevelCount; ++level) {
            if (window.zoomAction(level)->isChecked())
                return level;
        }
        return 0;
    }

    // Members are built in declaration order, so the platform exists before the window that is
    // constructed with it.
    testing::ScriptedPlatform platform;
    MainWindow window{platform};
};

TEST_F(GuidedWindow, CtrlWheelZoomsAroundThePointerAndPlainWheelScrolls)
{
    // Scrolling first puts the pointed cell away from the map's origin, so keeping it under the
    // pointer requires the scroll position to be adjusted.
    scrollBar(ControlId::HScroll1)->setValue(60);
    scrollBar(ControlId::VScroll1)->setValue(50);
    const QPoint inView(300, 200);
    const QPoint cell = cellInView(inView);

    // One notch toward the user with Ctrl moves from level 1 to level 2. The cell under the
    // pointer stays the same, so the zoom is anchored at the pointer.
    wheel(inView - map()->pos(), -120, Qt::ControlModifier);
    EXPECT_EQ(checkedZoomLevel(), 2);
    EXPECT_EQ(cellInView(inView), cell);
    // Two notches in one event move two levels, from 2 to 4.
    wheel(inView - map()->pos(), -240, Qt::ControlModifier);
    EXPECT_EQ(checkedZoomLevel(), 4);
    EXPECT_EQ(cellInView(inView), cell);
    // A positive notch goes back one level, from 4 to 3, and the pointed cell still does not move.
    wheel(inView - map()->pos(), 120, Qt::ControlModifier);
    EXPECT_EQ(checkedZoomLevel(), 3);
    EXPECT_EQ(cellInView(inView), cell);

    // Half a notch does nothing yet; a plain wheel scrolls.
    wheel(inView - map()->pos(), 60, Qt::ControlModifier);
    EXPECT_EQ(checkedZoomLevel(), 3);
    const int before = scrollBar(ControlId::VScroll1)->value();
    wheel(inView - map()->pos(), -120, Qt::NoModifier);
    // Without a modifier the same wheel direction scrolls down instead of zooming.
    EXPECT_GT(scrollBar(ControlId::VScroll1)->value(), before);
    EXPECT_EQ(checkedZoomLevel(), 3);
}

TEST_F(GuidedWindow, ShortcutsShownInTheMenus)
{
    EXPECT_EQ(window.zoomInAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Plus));
    EXPECT_EQ(window.zoomOutAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
    // Two Zoom Out steps from level 1 end at level 3, and one Zoom In goes back to 2.
    window.zoomOutAction()->trigger();
    window.zoomOutAction()->trigger();
    EXPECT_EQ(checkedZoomLevel(), 3);
    window.zoomInAction()->trigger();
    EXPECT_EQ(checkedZoomLevel(), 2);

    // Exit is expected to be the last item of the first menu bar menu.
    QAction* exit = window.menuBar()->actions().constFirst()->menu()->actions().constLast();
    EXPECT_EQ(exit->text(), "&Exit");
    EXPECT_EQ(exit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
}

TEST_F(GuidedWindow, SaveAsAnswersShiftF12AndCtrlShiftS)
{
    // The menu shows the designed key; the common one works beside it.
    const QList<QAction*> file = window.menuBar()->actions().constFirst()->menu()->actions();
    const auto saveAs = std::find_if(file.begin(), file.end(), [](QAction* a) { return a->text() == "Save &As"; });
    ASSERT_NE(saveAs, file.end());
    EXPECT_EQ((*saveAs)->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F12));

    // One cancelled reply is queued for each file dialog the two key presses should open.
    platform.fileDialogReplies = {FileDialogResult{}, FileDialogResult{}};  // both cancelled
    QTest::keyClick(&window, Qt::Key_F12, Qt::ShiftModifier);
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    // Two Save dialogs show that both key combinations reached Save As.
    ASSERT_EQ(platform.fileDialogs.size(), 2u);
    for (const FileDialogRequest& request : platform.fileDialogs)
        EXPECT_EQ(request.mode, FileDialogMode::Save);
}

TEST_F(GuidedWindow, CursorKeysScrollTheCursorIntoView)
{
    // Focus is given to the map so that the key clicks are handled there.
    map()->setFocus();
    // The view shows 16 x 14 whole cells at full size.
    for (int step = 0; step < 20; ++step)
        QTest::keyClick(map(), Qt::Key_PageDown);
    // Each Page Down moves the cursor one cell down and one right, so 20 presses go from (0, 0) to
    // (20, 20).
    EXPECT_EQ(window.state().view.cursor.cell(), QPoint(20, 20));
    // With 16 whole columns and 14 whole rows shown, keeping cell 20 in the last whole column and
    // row needs scroll values 20 - 16 + 1 = 5 and 20 - 14 + 1 = 7.
    EXPECT_EQ(scrollBar(ControlId::HScroll1)->value(), 5);
    EXPECT_EQ(scrollBar(ControlId::VScroll1)->value(), 7);
    for (int step = 0; step < 20; ++step)
        QTest::keyClick(map(), Qt::Key_Left);
    // Twenty Left presses bring the cursor back to column 0, so the horizontal scroll returns to
    // 0. Only the vertical scroll value is kept at 7.
    EXPECT_EQ(scrollBar(ControlId::HScroll1)->value(), 0);
    EXPECT_EQ(scrollBar(ControlId::VScroll1)->value(), 7);
}

TEST_F(GuidedWindow, StatusBarDescribesTheCellUnderThePointerBelowTheDesignedArea)
{
    // The window keeps its designed 668 x 486 area, and the status bar is shown in addition to it.
    EXPECT_EQ(window.control(ControlId::Window)->size(), QSize(668, 486));
    EXPECT_TRUE(window.statusBar()->isVisible());

    testing::SetUpMap(window.state(), [](MapGrid& grid, VillageList&) {
        // Cell (3, 2) becomes forest of terrain 4 with a river. The hover text names both of them.
        grid.at(3, 2) = Tile{.terrain = 4, .kind = ForestedLand, .river = true};
    });
    // At full size, with 32-pixel cells and no scrolling, this point lies five pixels inside cell
    // (3, 2).
    QTest::mouseMove(map(), QPoint(3 * 32 + 5, 2 * 32 + 5));
    const auto& names = window.state().loaded.catalog;
    // The hover text is the cell's coordinates, then the forest name, then the name of the
    // minor-river palette entry.
    EXPECT_EQ(window.hoverLabel()->text(),
              QStringLiteral("3, 2: %1 Forest, %2")
                  .arg(names.forestNames[4], names.terrainNames[EntryIndex(PaletteEntry::MinorRiver)]));
    // When the pointer leaves the map, the hover text is cleared.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(map(), &leave);
    EXPECT_EQ(window.hoverLabel()->text(), "");
}

TEST_F(GuidedWindow, TooltipsNameThePaletteEntriesAndTheVillageButton)
{
    QWidget* palette = window.control(ControlId::Terrains);
    // This point is the middle of the 36-pixel palette square in column 1, row 5.
    const QPoint forest(36 + 18, 5 * 36 + 18);  // entry 11
    QHelpEvent help(QEvent::ToolTip, forest, palette->mapToGlobal(forest));
    QApplication::sendEvent(palette, &help);
    const QString forestName = window.state().loaded.catalog.terrainNames[EntryIndex(PaletteEntry::Forest)];
    // The first line of the tooltip is the entry's name, and the lines after it say how to use the
    // entry.
    EXPECT_TRUE(QToolTip::text().startsWith(forestName + '\n')) << QToolTip::text().toStdString();
    EXPECT_TRUE(QToolTip::text().contains("Shift+right-drag erases")) << "what choosing it does";
    // Hiding the tooltip keeps it from being seen by later checks.
    QToolTip::hideText();

    EXPECT_FALSE(window.control(ControlId::CmdIndian)->toolTip().isEmpty());
}

TEST_F(GuidedWindow, EveryMenuItemsTooltipNamesItsShortcuts)
{
    for (QAction* action : window.menus().actions()) {
        // Each tooltip starts with the action's icon text, which has no mnemonic ampersand, and
        // includes every shortcut in the platform's native spelling.
        EXPECT_TRUE(action->toolTip().startsWith(action->iconText())) << action->objectName().toStdString();
        for (const QKeySequence& key : action->shortcuts())
            EXPECT_TRUE(action->toolTip().contains(key.toString(QKeySequence::NativeText)))
                << action->objectName().toStdString();
    }
    EXPECT_EQ(window.toolAction(MapTool::Fill)->toolTip(), "Fill (F): Shift+click fills the region of like cells");
    // A shortcut changed later shows in the tooltip.
    window.menus().save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    // The tooltip is rebuilt when a shortcut is changed after the menus have been built.
    EXPECT_EQ(window.menus().save->toolTip(), "Save (Ctrl+W)");
}

TEST_F(GuidedWindow, TheStatusBarSaysWhatTheToolDoesWithTheChosenEntry)
{
    const auto& names = window.state().loaded.catalog.terrainNames;
    // The map was made in place, with entry 0 chosen.
    EXPECT_TRUE(window.hintLabel()->text().startsWith("Shift+drag: paint " + names[0] + " · drag: move the cursor"))
        << window.hintLabel()->text().toStdString();
    QWidget* palette = window.control(ControlId::Terrains);
    // Clicking the palette square of the forest entry chooses that entry.
    QTest::mouseClick(palette, Qt::LeftButton, {}, QPoint(36 + 18, 5 * 36 + 18));  // forest
    // With forest chosen, the hint adds an erase part that names the same entry twice.
    EXPECT_EQ(window.hintLabel()->text(), QStringLiteral("Shift+drag: paint %1 · Shift+right-drag: erase %1 · drag: "
                                                         "move the cursor")
                                              .arg(names[EntryIndex(PaletteEntry::Forest)]));
    // Choosing the Fill tool changes the hint from dragging to Shift+click.
    window.toolAction(MapTool::Fill)->trigger();
    EXPECT_TRUE(window.hintLabel()->text().startsWith("Shift+click: fill the region"));
    // The village button switches the hint to placing a village of tribe 1.
    static_cast<QPushButton*>(window.control(ControlId::CmdIndian))->click();
    EXPECT_TRUE(window.hintLabel()->text().startsWith("Shift+click: place a "
                                                      + window.state().loaded.catalog.tribes[1].name + " village"));
}

TEST_F(GuidedWindow, ACutDescriptionKeepsItsWholeTextInTheTooltip)
{
    auto* label = static_cast<FittingLabel*>(window.control(ControlId::Label3));
    const QString longest = "Mixed Forest, Hills, Minor River with Haldune village";
    // The label keeps the whole caption as its text even when it is too long to fit, and the
    // tooltip repeats it.
    label->setCaption(longest);
    EXPECT_EQ(label->text(), longest);
    EXPECT_EQ(label->toolTip(), longest);
    label->setCaption("Ocean");
    // A caption short enough to fit leaves the tooltip empty.
    EXPECT_TRUE(label->toolTip().isEmpty());
}

TEST_F(GuidedWindow, HowToEditSaysHowToPaintWithoutBlocking)
{
    // Help is expected to be the last menu on the menu bar.
    QMenu* help = window.menuBar()->actions().constLast()->menu();
    QStringList items;
    for (QAction* item : help->actions())
        items << item->text();
    EXPECT_EQ(items, (QStringList{"&How to Edit", "&About"}));
    help->actions().constFirst()->trigger();
    ASSERT_NE(window.howToEditPage(), nullptr);
    EXPECT_TRUE(window.howToEditPage()->isVisible());
    // The page is not modal, so the map can still be edited while it is open.
    EXPECT_FALSE(window.howToEditPage()->isModal());
    const QString page = HowToEditPage::lines().join('\n');
    for (const char* words :
         {"Shift + left button paints", "Shift + right button erases", "A plain click moves", "arrow keys",
          "village button", "Ctrl+Z undoes", "Fill (F)", "Line (L)", "Rectangle (R)", "Pick (I)", "Brush menu", "Esc",
          "a major river on hills makes them "
          "mountains"})
        EXPECT_TRUE(page.contains(words)) << words;
    // Every menu item, with its keys.
    const QStringList menus = HowToEditPage::menuLines(window.menuBar());
    EXPECT_TRUE(menus.contains("File > Save: Ctrl+S"));
    EXPECT_TRUE(menus.contains("Tools > Fill: F"));
    EXPECT_EQ(menus.size(), static_cast<int>(window.menus().actions().size()));
}

}  // namespace
}  // namespace arvenna

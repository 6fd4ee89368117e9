/*
 * Tests the View menu and the map view in a shown window over a 200 x 150 plains map. They cover
 * which layers show, how layer choices and the window size are kept for the next start, wheel
 * scrolling, panning with the mouse, the village count, and the tribe colours shared by the
 * chooser and the Map menu's dialogs. Each test clears the stored settings before building its
 * window, so only what that test stores reaches the next start. Panning moves the map widget
 * inside its parent, so pointer positions are sent as fixed screen points.
 */
#include "app/FittingLabel.h"
#include "app/MainWindow.h"
#include "app/MapWidget.h"
#include "app/ReplaceLookDialog.h"
#include "app/ResizeMapDialog.h"
#include "app/TribeChooser.h"
#include "editing/EditorInput.h"
#include "support/EditorFixture.h"
#include "support/ScriptedPlatform.h"
#include "support/WindowFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QUndoStack>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <set>

namespace arvenna {
namespace {

using testing::CellCentre;

class ViewWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clearing before the window is built keeps layer choices or a window size stored by an
        // earlier test from shaping this one.
        QSettings().clear();
        window = std::make_unique<MainWindow>(platform);
        ASSERT_TRUE(testing::ShowMapInWindow(*window, MapGrid(200, 150, testing::PlainsTile)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    MapWidget* map() const { return window->mapWidget(); }
    QScrollBar* bar(ControlId id) const { return static_cast<QScrollBar*>(window->control(id)); }
    // Shift plus a click is the editor's way to paint or place on a single cell.
    void shiftPress(Qt::MouseButton button, QPoint at)
    {
        QTest::mousePress(map(), button, Qt::ShiftModifier, at);
        QTest::mouseRelease(map(), button, Qt::ShiftModifier, at);
    }
    // A press, moves and release at fixed places of the screen, as the
    // surface moves under the pointer while it pans.
    void drag(Qt::MouseButton button, QPoint from, QPoint to)
    {
        const QPoint global = map()->mapToGlobal(from);
        const auto send = [&](QEvent::Type type, QPoint screenAt, Qt::MouseButtons held) {
            QMouseEvent event(type, map()->mapFromGlobal(screenAt), screenAt, button, held, Qt::NoModifier);
            QApplication::sendEvent(map(), &event);
        };
        send(QEvent::MouseButtonPress, global, button);
        // A halfway move comes before the final one, so the pan is seen as a drag.
        send(QEvent::MouseMove, global + (to - from) / 2, button);
        send(QEvent::MouseMove, global + (to - from), button);
        send(QEvent::MouseButtonRelease, global + (to - from), Qt::NoButton);
    }

    testing::ScriptedPlatform platform;
    std::unique_ptr<MainWindow> window;
};

TEST_F(ViewWindow, AHiddenLayerIsStillPaintedAndTheChoiceIsKept)
{
    const MainMenus& menus = window->menus();
    EXPECT_EQ(menus.showGrid->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    EXPECT_FALSE(menus.showGrid->isChecked());
    for (QAction* layer : {menus.showForests, menus.showRelief, menus.showRivers, menus.showVillages})
        EXPECT_TRUE(layer->isChecked()) << layer->objectName().toStdString();

    menus.showForests->trigger();
    // Hiding a layer only changes the view state; the map itself is left as it is.
    EXPECT_FALSE(window->state().view.layers.forests);
    // Painting forest while it is hidden changes the map, and the status bar says it is hidden.
    QTest::mouseClick(window->control(ControlId::Terrains), Qt::LeftButton, {}, QPoint(36 + 18, 5 * 36 + 18));
    const QString forest = window->state().loaded.catalog.terrainNames[EntryIndex(PaletteEntry::Forest)];
    EXPECT_TRUE(window->hintLabel()->text().startsWith(forest + " is hidden (View menu) · Shift+drag: paint"));
    shiftPress(Qt::LeftButton, CellCentre(2, 3));
    // The cell turns to forest even though forests are hidden.
    EXPECT_EQ(window->state().document.grid().at(2, 3).kind, ForestedLand);
    menus.showGrid->trigger();

    // The next run shows what this one showed.
    window.reset();
    MainWindow next(platform);
    ASSERT_TRUE(next.start(testing::BuiltProgramFolder()));
    EXPECT_FALSE(next.menus().showForests->isChecked());
    EXPECT_TRUE(next.menus().showGrid->isChecked());
    EXPECT_FALSE(next.state().view.layers.forests);
    EXPECT_TRUE(next.state().view.layers.grid);
}

TEST_F(ViewWindow, TheVillageCountFollowsPlacingRemovingAndUndo)
{
    QLabel* count = window->villageCountLabel();
    // The count shows placed villages against a limit of 84.
    EXPECT_EQ(count->text(), "Villages: 0/84");
    static_cast<QAbstractButton*>(window->control(ControlId::CmdIndian))->click();
    shiftPress(Qt::LeftButton, CellCentre(1, 1));
    shiftPress(Qt::LeftButton, CellCentre(2, 1));
    EXPECT_EQ(count->text(), "Villages: 2/84");
    const QString firstTribe = window->state().loaded.catalog.tribes[1].name;
    // The tooltip lists each tribe with its own count, starting with tribe 1.
    EXPECT_TRUE(count->toolTip().startsWith(firstTribe + ": 2\n")) << count->toolTip().toStdString();
    // A Shift+right click removes the village under it, and undo brings it back.
    shiftPress(Qt::RightButton, CellCentre(1, 1));
    EXPECT_EQ(count->text(), "Villages: 1/84");
    window->undoAction()->trigger();
    EXPECT_EQ(count->text(), "Villages: 2/84");
}

TEST_F(ViewWindow, WindowSizeAndPlaceAreKeptForTheNextStart)
{
    // Closing the window is what this test does before the next start reads the size back.
    window->resize(1000, 700);
    window->close();
    MainWindow next(platform);
    ASSERT_TRUE(next.start(testing::BuiltProgramFolder()));
    EXPECT_EQ(next.size(), QSize(1000, 700));
    // The designed layout follows the new size: the map view grew with it.
    next.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
    // The map container stretches with the window, so at 1000 pixels it must be wider than 600.
    EXPECT_GT(next.control(ControlId::MapContainer)->width(), 600);
}

TEST_F(ViewWindow, ShiftWheelScrollsSidewaysAndDragsPan)
{
    const QPoint at = CellCentre(3, 3);
    // Shift turns a downward wheel step into a sideways scroll; the vertical bar stays at 0.
    QWheelEvent wheel(at, map()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::ShiftModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(map(), &wheel);
    EXPECT_GT(bar(ControlId::HScroll1)->value(), 0);
    EXPECT_EQ(bar(ControlId::VScroll1)->value(), 0);

    // The middle button drags the map with the pointer: left by five cells
    // shows the cells further right.
    const int h = bar(ControlId::HScroll1)->value();
    // Dragging from cell (8, 6) to (3, 4) moves the pointer 5 cells left and 2 up, so the bars
    // advance by 5 and 2. The surface's x is then minus the bar value times 32 pixels.
    drag(Qt::MiddleButton, CellCentre(8, 6), CellCentre(3, 4));
    EXPECT_EQ(bar(ControlId::HScroll1)->value(), h + 5);
    EXPECT_EQ(bar(ControlId::VScroll1)->value(), 2);
    EXPECT_EQ(window->state().view.mapSurfacePosition.x(), -(h + 5) * 32);

    // A middle click without a drag ends on its cell, as before.
    const QPoint cursorBefore = window->state().view.cursor.cell();
    // Cell coordinates are map cells because the widget spans the whole map, so column h + 9 is in
    // view.
    QTest::mouseClick(map(), Qt::MiddleButton, {}, CellCentre(h + 9, 4));
    EXPECT_NE(window->state().view.cursor.cell(), cursorBefore);
    EXPECT_EQ(window->state().view.cursor.cell(), QPoint(h + 9, 4));

    // Space with the left button pans and paints nothing.
    map()->setFocus();
    QTest::keyPress(map(), Qt::Key_Space);
    // Two cells to the right pans back by 2, from h + 5 to h + 3, and the empty undo stack shows
    // nothing was painted.
    drag(Qt::LeftButton, CellCentre(h + 9, 6), CellCentre(h + 11, 6));
    QTest::keyRelease(map(), Qt::Key_Space);
    EXPECT_EQ(bar(ControlId::HScroll1)->value(), h + 3);
    EXPECT_EQ(window->state().document.undoStack().count(), 0);
}

TEST_F(ViewWindow, TheWheelWorksOverTheAreaBesideTheMap)
{
    // At its largest value the scroll bar has moved the map out of view:
    // only the area around it shows, and the wheel there brings it back.
    QScrollBar* horizontal = bar(ControlId::HScroll1);
    // At its maximum, the horizontal bar moves the map so far that the point (40, 40) of the
    // parent area lies outside the map widget.
    horizontal->setValue(horizontal->maximum());
    QWidget* area = map()->parentWidget();
    const QPoint beside(40, 40);
    ASSERT_FALSE(map()->geometry().contains(beside));
    const auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
        QWheelEvent event(beside, area->mapToGlobal(beside), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(area, &event);
    };
    wheel(120, Qt::ShiftModifier);
    EXPECT_LT(horizontal->value(), horizontal->maximum()) << "Shift + wheel scrolls back sideways";
    wheel(-120, {});
    EXPECT_GT(bar(ControlId::VScroll1)->value(), 0) << "the wheel scrolls down";
    wheel(-120, Qt::ControlModifier);
    // A Ctrl + downward wheel step moves the checked zoom level to 2.
    EXPECT_EQ(window->state().view.checkedZoomLevel, 2) << "Ctrl + wheel zooms out";
}

TEST_F(ViewWindow, EveryPlaceThatDrawsATribeTakesItsColourFromOneTable)
{
    // The table is indexed by tribe number, 1 to TribeCount.
    const TribeColourTable& colours = window->state().loaded.catalog.tribeColours;
    // The first tribe's huts are green, so is its colour.
    EXPECT_GT(qGreen(colours[1]), qRed(colours[1]));
    for (int tribe = 1; tribe <= TribeCount; ++tribe)
        EXPECT_EQ(window->tribeSwatch(tribe).pixel(0, 0), colours[tribe]) << "the chooser, tribe " << tribe;

    // The Map menu's dialogs get the same table: the Replace list and the
    // Resize preview draw a village of tribe 1 in its colour.
    window->state().document.placeVillage(100, 75, 1);
    // The scripted empty reply ends the Replace dialog, while the platform records the setup it
    // was given.
    platform.replaceReplies = {std::nullopt};
    window->menus().replace->trigger();
    ASSERT_EQ(platform.mapDialogs.size(), 1u);
    const MapDialogSetup& setup = platform.mapDialogs[0];
    EXPECT_EQ(setup.tribeColours, colours);
    ReplaceLookDialog replace(setup, false, [](const ReplaceChoices&) { return ReplaceCount{}; });
    // The names list is zero-based, so tribeNames[0] is tribe 1.
    const int villages = replace.findBox()->findText(QStringLiteral("Villages of %1").arg(setup.tribeNames[0]));
    ASSERT_GE(villages, 0);
    const QImage swatch = replace.findBox()->itemIcon(villages).pixmap(8, 8).toImage();
    EXPECT_EQ(swatch.pixel(4, 4), colours[1]);
    ResizeMapDialog resize(setup, {});
    const QImage preview = resize.previewImage();
    bool shown = false;
    // The village may be anywhere in the scaled preview, so every pixel is searched for tribe 1's
    // colour.
    for (int y = 0; y < preview.height() && !shown; ++y) {
        for (int x = 0; x < preview.width() && !shown; ++x)
            shown = preview.pixel(x, y) == colours[1];
    }
    EXPECT_TRUE(shown) << "the village in the resize preview";
}

TEST_F(ViewWindow, TheTribeChooserShowsEachTribesVillageOnItsColour)
{
    auto* button = static_cast<QAbstractButton*>(window->control(ControlId::CmdIndian));
    button->click();
    TribeChooser* chooser = window->tribeChooser();
    ASSERT_NE(chooser, nullptr);
    std::set<QRgb> colours;
    for (int i = 0; i < TribeCount; ++i) {
        // Option i stands for tribe i + 1.
        EXPECT_EQ(chooser->option(i)->text(), window->state().loaded.catalog.tribes[i + 1].name);
        EXPECT_FALSE(chooser->option(i)->icon().isNull()) << i;
        colours.insert(window->tribeSwatch(i + 1).pixel(0, 0));
    }
    EXPECT_EQ(colours.size(), std::size_t{TribeCount}) << "every tribe a colour of its own";
    // The village button shows the tribe the next village will be of.
    const auto shown = [&] {
        // The icon is converted to 32-bit RGB before it is compared with the swatch image.
        return button->icon().pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_RGB32);
    };
    EXPECT_EQ(shown(), window->tribeSwatch(1));
    chooser->option(2)->click();
    // Choosing option 2, tribe 3, redraws the village button with tribe 3's swatch.
    EXPECT_EQ(shown(), window->tribeSwatch(3));
}

}  // namespace
}  // namespace arvenna

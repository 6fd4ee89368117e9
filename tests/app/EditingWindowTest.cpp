/*
 * Checks the main window while it edits an open map. The fixture names the editor and replaces the
 * document's map with 12 x 10 plains. It pushes that state to the controls with showState, then
 * shows the window and waits until it is exposed, so input events reach it. The cases drive mouse
 * and keys through QTest, then read the EditorState (changed cells, dirty flag, cursor, tools) and
 * the texts and checks of the controls. ScriptedPlatform records message boxes rather than showing
 * them, so each refusal can be counted.
 */
#include "app/HowToEditPage.h"
#include "app/MainWindow.h"
#include "app/MapCheckWindow.h"
#include "app/MapWidget.h"
#include "app/OverviewWindow.h"
#include "app/TribeChooser.h"
#include "editing/StatusLabels.h"
#include "view/StatusText.h"

#include "support/EditorFixture.h"
#include "support/ScriptedPlatform.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace arvenna {
namespace {

using testing::PlainsTile;

// A window showing an open 12 x 10 map of plains, without the pictures of a
// program folder: these tests look at the state and the controls, not at pixels.
class EditingWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The window follows its own state: it is changed in place, never replaced.
        testing::NameEditor(window.state());
        // The map is replaced before showState, so the labels and actions describe this map rather
        // than an empty one.
        window.state().document.replaceMap(MapGrid(12, 10, PlainsTile), {}, {}, false, false);
        window.showState();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    EditorState& state() { return window.state(); }
    QWidget* map() const { return window.mapWidget(); }
    // The cast assumes every StatusLabels entry is a QLabel.
    QString label(int index) const { return static_cast<QLabel*>(window.control(StatusLabels[index]))->text(); }
    QPushButton* villageButton() const { return static_cast<QPushButton*>(window.control(ControlId::CmdIndian)); }

    testing::ScriptedPlatform platform;
    MainWindow window{platform};
};

TEST_F(EditingWindow, ShiftDragPaintsUnderEveryMoveAndTheReleaseShowsTheCell)
{
    state().tools.selectedTerrain = PaletteEntry::Forest;
    // Only moves made while Shift is held paint: (2,3) on the press and (3,3) on the drag. The
    // move to (4,3) without Shift paints nothing, yet the cursor still follows it.
    QTest::mousePress(map(), Qt::LeftButton, Qt::ShiftModifier, testing::CellCentre(2, 3));
    testing::DragTo(map(), testing::CellCentre(3, 3), Qt::LeftButton, Qt::ShiftModifier);
    testing::DragTo(map(), testing::CellCentre(4, 3), Qt::LeftButton, Qt::NoModifier);  // Shift let go: nothing
    QTest::mouseRelease(map(), Qt::LeftButton, Qt::NoModifier, testing::CellCentre(4, 3));

    // Lists the (x, y) cells that no longer hold PlainsTile.
    EXPECT_EQ(testing::ChangedCells(state(), PlainsTile), (std::set<std::pair<int, int>>{{2, 3}, {3, 3}}));
    EXPECT_TRUE(state().document.dirty());
    EXPECT_TRUE(state().view.cursor.frame().visible);
    // Cells are 32 pixels, so cell (4, 3) starts at 4 * 32 = 128 and 3 * 32 = 96.
    EXPECT_EQ(state().view.cursor.frame().rect, QRectF(128, 96, 32, 32));
    EXPECT_EQ(label(0), "( 4, 3)");
    EXPECT_EQ(label(3), "T2");
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(EditingWindow, CtrlZUndoesTheStrokeAndCtrlYRedoesIt)
{
    QAction* undo = window.undoAction();
    QAction* redo = window.redoAction();
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(undo->text(), "&Undo");
    state().tools.selectedTerrain = EntryAt(6);
    QTest::mousePress(map(), Qt::LeftButton, Qt::ShiftModifier, testing::CellCentre(2, 3));
    testing::DragTo(map(), testing::CellCentre(3, 3), Qt::LeftButton, Qt::ShiftModifier);
    QTest::mouseRelease(map(), Qt::LeftButton, Qt::ShiftModifier, testing::CellCentre(3, 3));
    // The whole stroke of two cells is one undo step named Paint, as a single Ctrl+Z below
    // restores both cells.
    EXPECT_EQ(undo->text(), "&Undo Paint");
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());

    // The window is made active first, so its Ctrl shortcuts receive the key clicks.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(testing::ChangedCells(state(), PlainsTile).empty());
    // Undoing back to the saved state clears the dirty flag again.
    EXPECT_FALSE(state().document.dirty());
    EXPECT_EQ(redo->text(), "&Redo Paint");
    EXPECT_FALSE(undo->isEnabled());

    QTest::keyClick(&window, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(testing::ChangedCells(state(), PlainsTile).size(), 2u);
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    // After Ctrl+Z, Ctrl+Shift+Z gives back the two cells just as Ctrl+Y did.
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(testing::ChangedCells(state(), PlainsTile).size(), 2u) << "Ctrl+Shift+Z redoes too";
    EXPECT_TRUE(state().document.dirty());
}

TEST_F(EditingWindow, ShiftWithCtrlOrWithoutShiftDoesNotPaint)
{
    state().tools.selectedTerrain = PaletteEntry::Ocean;
    // Ctrl together with Shift does not paint. The label below shows that the pointer was still
    // tracked to (2, 1).
    QTest::mousePress(map(), Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, testing::CellCentre(1, 1));
    testing::DragTo(map(), testing::CellCentre(2, 1), Qt::LeftButton, Qt::NoModifier);
    QTest::mouseRelease(map(), Qt::LeftButton, Qt::NoModifier, testing::CellCentre(2, 1));
    EXPECT_TRUE(testing::ChangedCells(state(), PlainsTile).empty());
    EXPECT_FALSE(state().document.dirty());
    EXPECT_EQ(label(0), "( 2, 1)");
}

TEST_F(EditingWindow, ReadOnlyMapAnswersEveryShiftPressWithAMessage)
{
    testing::SetUpFile(state(), QStringLiteral("map.mp"), true, false);
    state().tools.selectedTerrain = PaletteEntry::Ocean;
    QTest::mousePress(map(), Qt::LeftButton, Qt::ShiftModifier, testing::CellCentre(1, 1));
    QTest::mouseRelease(map(), Qt::LeftButton, Qt::ShiftModifier, testing::CellCentre(1, 1));
    // Each Shift press on the read-only map gives one "File is ReadOnly" message, and no cell
    // changes. The refused paint leaves the dirty flag clear, while the refused right-button erase
    // sets it.
    EXPECT_FALSE(state().document.dirty()) << "a refused paint leaves the map unchanged";
    QTest::mousePress(map(), Qt::RightButton, Qt::ShiftModifier, testing::CellCentre(1, 1));
    QTest::mouseRelease(map(), Qt::RightButton, Qt::ShiftModifier, testing::CellCentre(1, 1));
    EXPECT_TRUE(state().document.dirty()) << "a refused erase marks it changed";

    EXPECT_EQ(platform.messageTitles(), QStringList({"File is ReadOnly", "File is ReadOnly"}));
    EXPECT_TRUE(testing::ChangedCells(state(), PlainsTile).empty());
}

TEST_F(EditingWindow, CursorKeysOnTheMapMoveTheCursorAndRefreshTheLabels)
{
    map()->setFocus();
    // PageDown followed by Right leaves the cursor at (2, 1), with the cell label and the frame
    // updated to match.
    QTest::keyClick(map(), Qt::Key_PageDown);
    QTest::keyClick(map(), Qt::Key_Right, Qt::ShiftModifier);  // the shift state is ignored
    EXPECT_EQ(state().view.cursor.cell(), QPoint(2, 1));
    EXPECT_EQ(label(0), "( 2, 1)");
    EXPECT_TRUE(state().view.cursor.frame().visible);
}

TEST_F(EditingWindow, BrushMenuKeepsOneCheckMark)
{
    // Size entry 2 is size 5, and its menu item takes the only check mark.
    window.brushSizeAction(2)->trigger();
    EXPECT_EQ(state().tools.brushSize, 5);
    EXPECT_TRUE(window.brushSizeAction(2)->isChecked());
    EXPECT_FALSE(window.brushSizeAction(0)->isChecked());

    // Triggering the checked shape a second time does not uncheck it. The size item loses its mark
    // because shape and size share one check mark.
    window.brushCrossAction()->trigger();
    window.brushCrossAction()->trigger();
    EXPECT_EQ(state().tools.brushShape, BrushShape::Cross);
    EXPECT_TRUE(window.brushCrossAction()->isChecked()) << "choosing it again leaves it checked";
    EXPECT_FALSE(window.brushSizeAction(2)->isChecked());
}

TEST_F(EditingWindow, BracketsStepTheBrushAndTheStatusBarNamesItWithItsSymmetry)
{
    // Actions are looked up by object name, e.g. "brush.size.14".
    const auto action = [this](const char* name) { return window.findChild<QAction*>(QString::fromLatin1(name)); };
    action("brush.round")->trigger();
    // After twenty steps up and one step down the size is 14, and the menu check follows the keys.
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(&window, Qt::Key_BracketRight);
    QTest::keyClick(&window, Qt::Key_BracketLeft);
    EXPECT_EQ(state().tools.brushSize, 14);
    EXPECT_TRUE(action("brush.size.14")->isChecked());
    EXPECT_EQ(window.brushLabel()->text(), "Round 14");

    // A quarter turn needs a square map; the 12 x 10 one greys it out.
    EXPECT_FALSE(action("brush.symmetry.rotate90")->isEnabled());
    action("brush.symmetry.mirrorBoth")->trigger();
    action("brush.scatter.30")->trigger();
    // The label joins shape and size, then scatter, then symmetry, separated by commas.
    EXPECT_EQ(window.brushLabel()->text(), "Round 14, scatter 30 %, Mirror Both");
    EXPECT_TRUE(action("brush.symmetry.mirrorBoth")->isChecked());
    EXPECT_FALSE(action("brush.symmetry.off")->isChecked());
}

TEST_F(EditingWindow, VillageButtonShowsTheTribeChooser)
{
    // The button opens the chooser as a Tool window of the main window with no minimize or
    // maximize box. It also selects the Village entry, which is shown as T16.
    QTest::mouseClick(villageButton(), Qt::LeftButton);
    TribeChooser* chooser = window.tribeChooser();
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_EQ(chooser->windowTitle(), "Select a Tribe");
    EXPECT_EQ(chooser->parentWidget(), &window);
    EXPECT_EQ(chooser->windowType(), Qt::Tool);
    EXPECT_FALSE(chooser->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(state().tools.selectedTerrain, PaletteEntry::Village);
    EXPECT_EQ(label(2), "T16");

    // Options 0..3 down the left column, 4..7 down the right, tab order by index.
    for (int i = 0; i < TribeCount; ++i) {
        QRadioButton* option = chooser->option(i);
        EXPECT_EQ(option->text(), QStringLiteral("Tribe%1").arg(i + 1));
        // Options 0 to 3 share the x of option 0, and options 4 to 7 share the x of option 4.
        const QRadioButton* columnHead = chooser->option(i < 4 ? 0 : 4);
        EXPECT_EQ(option->x(), columnHead->x()) << i;
        if (i % 4 > 0) {
            EXPECT_GT(option->y(), chooser->option(i - 1)->y()) << i;
        }
        if (i > 0) {
            EXPECT_EQ(chooser->option(i - 1)->nextInFocusChain(), option) << i;
        }
    }
    EXPECT_GT(chooser->option(4)->x(), chooser->option(0)->x());
    // Option 0 is checked from the start, so the village tool always has a tribe.
    EXPECT_TRUE(chooser->option(0)->isChecked()) << "a tribe is chosen from the start";
}

TEST_F(EditingWindow, NamesShowExactlyAsWritten)
{
    // Neither markup nor a shortcut mark: "&" stays "&", "<b>" stays "<b>".
    state().loaded.catalog.terrainNames[0] = "<b>Bold</b> & co";
    state().loaded.catalog.tribes[1].name = "K&ai <i>Sen</i>";
    state().controls.villageButtonCaption = "Vil&lage";
    // DescribeTile recomputes the description from the changed names before showState pushes it to
    // the labels.
    DescribeTile(state());
    window.showState();
    auto* terrainLabel = static_cast<QLabel*>(window.control(StatusLabels[2]));
    EXPECT_EQ(terrainLabel->textFormat(), Qt::PlainText);
    EXPECT_EQ(terrainLabel->text(), "<b>Bold</b> & co");
    EXPECT_EQ(window.hoverLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(window.toolLabel()->textFormat(), Qt::PlainText);
    // "Vil&lage" gives the button no shortcut, so the "&" is shown as text.
    EXPECT_TRUE(villageButton()->shortcut().isEmpty());

    QTest::mouseClick(villageButton(), Qt::LeftButton);
    ASSERT_NE(window.tribeChooser(), nullptr);
    QRadioButton* option = window.tribeChooser()->option(0);
    EXPECT_TRUE(option->shortcut().isEmpty());
    // The option's text has its "&" doubled, which a radio button shows as a single "&" with no
    // shortcut. Undoing the doubling gives back the name exactly.
    EXPECT_EQ(option->text().replace("&&", "&"), "K&ai <i>Sen</i>");
}

TEST_F(EditingWindow, ChosenTribeSurvivesHidingAndTheCloseBox)
{
    QTest::mouseClick(villageButton(), Qt::LeftButton);
    TribeChooser* chooser = window.tribeChooser();
    // Options are counted from 0 and tribes from 1, so option 5 selects tribe 6.
    QTest::mouseClick(chooser->option(5), Qt::LeftButton);
    EXPECT_EQ(state().tools.currentTribe, 6);

    chooser->close();
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_TRUE(villageButton()->isChecked()) << "village mode goes on";
    QTest::mousePress(map(), Qt::LeftButton, Qt::ShiftModifier, testing::CellCentre(5, 5));
    QTest::mouseRelease(map(), Qt::LeftButton, Qt::ShiftModifier, testing::CellCentre(5, 5));
    // Village mode survives closing the chooser: a Shift click places one village of tribe 6 at
    // (5, 5).
    EXPECT_EQ(state().document.villages(), (VillageList{{6, 5, 5}}));

    // A palette press leaves village mode; the button brings the chooser back as it was.
    QTest::mouseClick(window.control(ControlId::Terrains), Qt::LeftButton, Qt::NoModifier, QPoint(60, 20));
    EXPECT_FALSE(villageButton()->isChecked());
    EXPECT_EQ(state().tools.selectedTerrain, EntryAt(1));
    EXPECT_EQ(label(2), "T1");
    QTest::mouseClick(villageButton(), Qt::LeftButton);
    // The same chooser object comes back, still holding option 5.
    EXPECT_EQ(window.tribeChooser(), chooser);
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_TRUE(chooser->option(5)->isChecked());

    // A second click leaves village mode and hides the chooser. The palette entry chosen before
    // village mode is restored.
    QTest::mouseClick(villageButton(), Qt::LeftButton);
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_EQ(state().tools.selectedTerrain, EntryAt(1)) << "the entry chosen before village mode";
}

TEST_F(EditingWindow, ClosingTheWindowClosesItsOtherWindowsToo)
{
    QTest::mouseClick(villageButton(), Qt::LeftButton);
    ASSERT_TRUE(window.tribeChooser()->isVisible());
    window.overviewAction()->trigger();
    window.checkAction()->trigger();
    window.showHowToEdit();
    const QList<QWidget*> others = {window.overviewWindow(), window.checkWindow(), window.howToEditPage()};
    for (QWidget* other : others)
        ASSERT_TRUE(other && other->isVisible());
    // Marking the document saved keeps close from stopping to ask about unsaved changes.
    state().document.markSaved(state().document.filePath());  // nothing to ask about
    // close returns true, and the chooser, the overview, the check window and the help page are
    // all hidden with the window.
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.tribeChooser()->isVisible());
    for (QWidget* other : others)
        EXPECT_FALSE(other->isVisible()) << other->windowTitle().toStdString();
}

}  // namespace
}  // namespace arvenna

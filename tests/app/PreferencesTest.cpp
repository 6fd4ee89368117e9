// Edit > Preferences: what the settings keep, the Keyboard Shortcuts page's
// refusals and reset, and what the window takes from them at start and
// after OK.
#include "app/Preferences.h"
#include "app/KeyboardShortcuts.h"
#include "app/MainWindow.h"
#include "app/PreferencesDialog.h"
#include "support/ScriptedPlatform.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QComboBox>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace arvenna {
namespace {

// Ctrl+N is already File > New's key in the menus, so the page refuses it for any other action.
// Ctrl+Alt+S is used as a free key, and Shift+F12 is the first key of File > Save As.
const QKeySequence CtrlN(Qt::CTRL | Qt::Key_N);
const QKeySequence CtrlAltS(Qt::CTRL | Qt::ALT | Qt::Key_S);
const QKeySequence ShiftF12(Qt::SHIFT | Qt::Key_F12);

class PreferencesTest : public ::testing::Test {
protected:
    // Clearing the stored settings before and after each test keeps one test's stored values from
    // reaching Preferences::Load() in the next.
    void SetUp() override { QSettings().clear(); }
    void TearDown() override { QSettings().clear(); }
};

TEST_F(PreferencesTest, SettingsKeepEveryChoiceAndRefuseValuesOutOfRange)
{
    EXPECT_EQ(Preferences::Load(), Preferences());  // nothing stored: the defaults

    Preferences chosen;
    chosen.language = InterfaceLanguage::German;
    chosen.historyMegabytes = 200;
    // Zero seconds is stored and read back unchanged, so zero is within range for recovery, while
    // the -5 below is not.
    chosen.recoverySeconds = 0;
    chosen.gridColour = QColor(0x40, 0x80, 0xc0, 0x60);
    chosen.startZoomLevel = 3;
    // The entry for file.new with an empty key list must survive the round trip, so that it still
    // compares equal to what was stored.
    chosen.shortcuts = {{QStringLiteral("file.save"), {CtrlAltS, ShiftF12}}, {QStringLiteral("file.new"), {}}};
    chosen.store();
    EXPECT_EQ(Preferences::Load(), chosen);

    // Values that a hand-edited file may hold.
    QSettings settings;
    // The test writes these keys directly and relies on Load() reading them; each holds a value
    // Load() must reject.
    settings.setValue(QStringLiteral("history/budgetMegabytes"), 0);
    settings.setValue(QStringLiteral("recovery/intervalSeconds"), -5);
    settings.setValue(QStringLiteral("view/startZoomLevel"), 9);
    settings.setValue(QStringLiteral("view/gridColour"), QStringLiteral("no colour"));
    settings.setValue(QStringLiteral("interface/language"), QStringLiteral("xx"));
    settings.sync();
    const Preferences read = Preferences::Load();
    // A history budget of 0 is rejected, although 1 is accepted later in this file.
    EXPECT_EQ(read.historyMegabytes, Preferences::DefaultHistoryMegabytes);
    EXPECT_EQ(read.recoverySeconds, Preferences::DefaultRecoverySeconds);
    // An out-of-range zoom level falls back to level 1, not to a named default.
    EXPECT_EQ(read.startZoomLevel, 1);
    EXPECT_EQ(read.gridColour, Preferences::DefaultGridColour());
    // An unknown language code reads as System.
    EXPECT_EQ(read.language, InterfaceLanguage::System);
}

// The page for the menus of a window that was not started.
class ShortcutsPage : public PreferencesTest {
protected:
    // The window is never started: the rows come from the menus as built, with no shortcut
    // changes, and the dialog starts from default Preferences.
    ShortcutsPage() : window(platform), dialog(Preferences(), ShortcutRows(window.menus(), {})) {}

    // The list has one row per action, in the order of menus().actions(), so row i belongs to
    // action i. A name that matches nothing leaves the current row as it was.
    void select(const char* name)
    {
        const std::vector<QAction*>& actions = window.menus().actions();
        for (std::size_t i = 0; i < actions.size(); ++i) {
            if (actions[i]->objectName() == QLatin1String(name))
                dialog.shortcutList()->setCurrentItem(dialog.shortcutList()->topLevelItem(int(i)));
        }
    }
    // Returns column 1, the shortcut text of the action's row, or an empty string when no action
    // has that name.
    QString listed(const char* name) const
    {
        const std::vector<QAction*>& actions = window.menus().actions();
        for (std::size_t i = 0; i < actions.size(); ++i) {
            if (actions[i]->objectName() == QLatin1String(name))
                return dialog.shortcutList()->topLevelItem(int(i))->text(1);
        }
        return {};
    }
    // A key recorded in the edit as typing does: the edit empties itself
    // first, then takes the key, and the recording ends.
    void record(int slot, const QKeySequence& key)
    {
        dialog.keyEdit(slot)->clear();
        dialog.keyEdit(slot)->setKeySequence(key);
        emit dialog.keyEdit(slot)->editingFinished();
    }

    testing::ScriptedPlatform platform;
    MainWindow window;
    PreferencesDialog dialog;
};

TEST_F(ShortcutsPage, ListsEveryActionWithTheShortcutsOfTheMenus)
{
    EXPECT_EQ(dialog.shortcutList()->topLevelItemCount(), int(window.menus().actions().size()));
    // Column 1 joins all of an action's keys in native text, in the menus' order: here Shift+F12
    // comes before Ctrl+Shift+S.
    EXPECT_EQ(listed("file.saveAs"),
              QKeySequence::listToString({ShiftF12, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
                                         QKeySequence::NativeText));
    // Column 0 holds the menu path, joined by " > ".
    EXPECT_EQ(dialog.shortcutList()->topLevelItem(0)->text(0), QStringLiteral("File > New"));
    select("brush.size.9");
    EXPECT_EQ(dialog.shortcutList()->currentItem()->text(0), QStringLiteral("Brush > Size > 9"));
}

TEST_F(ShortcutsPage, AKeyAnotherActionHasIsRefusedWithANoteThatNamesIt)
{
    select("file.save");
    // Recording Ctrl+N on File > Save's first slot collides with File > New.
    record(0, CtrlN);
    EXPECT_TRUE(dialog.shortcutNote()->text().contains(QStringLiteral("File > New")))
        << dialog.shortcutNote()->text().toStdString();
    EXPECT_EQ(dialog.keyEdit(0)->keySequence(), QKeySequence(Qt::CTRL | Qt::Key_S));  // the edit goes back
    // A refused key records no change at all.
    EXPECT_TRUE(dialog.chosen().shortcuts.empty());

    record(0, CtrlAltS);
    EXPECT_TRUE(dialog.shortcutNote()->text().isEmpty());
    select("file.saveAs");
    // Clearing slot 1 of Save As removes Ctrl+Shift+S and leaves only Shift+F12.
    dialog.clearButton(1)->click();  // the alternative
    // The chosen shortcuts hold only the actions whose keys were changed, each with its full new
    // list.
    const ShortcutChanges expected = {{QStringLiteral("file.save"), {CtrlAltS}},
                                      {QStringLiteral("file.saveAs"), {ShiftF12}}};
    EXPECT_EQ(dialog.chosen().shortcuts, expected);
    // Ctrl+Shift+S is free now.
    select("file.exit");
    // The key cleared from Save As can now be assigned to another action without a refusal.
    EXPECT_TRUE(dialog.assignKey(1, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));

    // Reset drops every change, and the list shows the menus' own keys again.
    dialog.resetShortcutsButton()->click();
    EXPECT_TRUE(dialog.chosen().shortcuts.empty());
    EXPECT_EQ(listed("file.save"), QKeySequence(Qt::CTRL | Qt::Key_S).toString(QKeySequence::NativeText));
}

TEST_F(PreferencesTest, TheWindowTakesThemAtStartAndAfterOk)
{
    Preferences stored;
    stored.gridColour = QColor(255, 0, 0, 128);
    stored.startZoomLevel = 2;
    stored.shortcuts = {{QStringLiteral("file.save"), {CtrlAltS}}};
    // Storing these before the window is built lets the test check that start() applies them.
    stored.store();

    testing::ScriptedPlatform platform;
    {
        MainWindow window(platform);
        ASSERT_TRUE(window.start(testing::BuiltProgramFolder()));
        EXPECT_EQ(window.menus().save->shortcuts(), QList<QKeySequence>{CtrlAltS});
        EXPECT_EQ(window.state().view.gridColour, stored.gridColour.rgba());
        // Zoom level 2 gives tiles of 16 pixels.
        EXPECT_EQ(window.state().view.tileSize, 16.0);
        EXPECT_TRUE(window.zoomAction(2)->isChecked());

        // Edit > Preferences: the dialog comes up without a loop of its own.
        window.menus().preferences->trigger();
        PreferencesDialog* dialog = window.preferencesDialog();
        ASSERT_TRUE(dialog);
        // The box index is the level minus one: level 2 sits at index 1.
        EXPECT_EQ(dialog->startZoomBox()->currentIndex(), 1);
        dialog->historyBox()->setValue(1);
        dialog->resetShortcutsButton()->click();
        // Accepting applies the reset at once, so Save is back on Ctrl+S, and stores the new
        // values.
        dialog->accept();
        EXPECT_EQ(window.menus().save->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_S)});
    }
    // Kept for the next start.
    const Preferences next = Preferences::Load();
    EXPECT_TRUE(next.shortcuts.empty());
    EXPECT_EQ(next.historyMegabytes, 1);
    EXPECT_EQ(next.gridColour, stored.gridColour);
}

}  // namespace
}  // namespace arvenna

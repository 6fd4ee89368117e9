// Edit > Preferences: the dialog, and what its choices change in the
// running editor. The language changes at the next start.
#include "MainWindow.h"

#include "KeyboardShortcuts.h"
#include "MapWidget.h"
#include "Preferences.h"
#include "PreferencesDialog.h"
#include "commands/RecoveryKeeper.h"
#include "view/Viewport.h"

#include <QAction>

namespace arvenna {

void MainWindow::showPreferences()
{
    // Open, not exec: window-modal without a loop of its own, so that a test
    // can work the dialog that is up.
    const Preferences current = Preferences::Load();
    auto* dialog = new PreferencesDialog(current, ShortcutRows(*menus_, current.shortcuts), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const Preferences chosen = dialog->chosen();
        chosen.store();
        applyPreferences(chosen);
    });
    preferences_ = dialog;
    dialog->open();
}

PreferencesDialog* MainWindow::preferencesDialog() const
{
    return preferences_;
}

void MainWindow::applyPreferences(const Preferences& preferences)
{
    state_.document.setHistoryBudget(preferences.historyBudgetBytes());
    if (recovery_)
        recovery_->setTiming(RecoveryKeeper::TimingEvery(std::chrono::seconds(preferences.recoverySeconds)));
    if (state_.view.gridColour != preferences.gridColour.rgba()) {
        state_.view.gridColour = preferences.gridColour.rgba();
        map_->update();
    }
    ApplyShortcuts(*menus_, preferences.shortcuts);
}

void MainWindow::applyStartPreferences()
{
    const Preferences preferences = Preferences::Load();
    applyPreferences(preferences);
    ChangeZoomLevel(state_.view, state_.document.size(), preferences.startZoomLevel);
}

}  // namespace arvenna

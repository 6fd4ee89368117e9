// The recovery copy of the open map: kept while the editor runs, offered
// at the next start when the editor ended without cleaning up.
#include "MainWindow.h"

#include "commands/RecoverCommand.h"
#include "commands/RecoveryKeeper.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace arvenna {

void MainWindow::startRecovery()
{
    recoveryFolder_ = std::make_unique<RecoveryFolder>(
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/recovery"));
    // The preferences give the interval (applyPreferences).
    recovery_ = std::make_unique<RecoveryKeeper>(*recoveryFolder_, RecoveryKeeper::Timing{});
    recovery_->watch(state_.document);
    connect(recovery_.get(), &RecoveryKeeper::copyFailed, this, [this](const QString& reason) {
        platform_.showStatus(
            QCoreApplication::translate("MainWindow", "The recovery copy could not be written: %1").arg(reason));
    });
}

void MainWindow::offerRecoveredMaps()
{
    if (!recovery_)
        return;
    OfferRecoveredMaps(state_, platform_, *recoveryFolder_, *recovery_);
    rememberMapFile();
    showState();
}

}  // namespace arvenna

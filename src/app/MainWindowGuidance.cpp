// What tells a map maker what is under the pointer and how to edit: the
// status bar and the How to Edit page.
#include "MainWindow.h"

#include "HowToEditPage.h"

#include <QLabel>
#include <QStatusBar>

namespace arvenna {

void MainWindow::buildStatusBar()
{
    // Notes show on the left for a while; the cell under the pointer stays on the right.
    hoverLabel_ = new QLabel(this);
    statusBar()->addPermanentWidget(hoverLabel_);
    statusBar()->setSizeGripEnabled(false);
}

void MainWindow::showHowToEdit()
{
    if (!howTo_)
        howTo_ = new HowToEditPage(this);
    howTo_->show();
    howTo_->raise();
    howTo_->activateWindow();
}

}  // namespace arvenna

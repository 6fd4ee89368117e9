// What tells a map maker what is under the pointer and how to edit: the
// status bar and the How to Edit page.
#include "MainWindow.h"

#include "FittingLabel.h"
#include "HowToEditPage.h"
#include "editing/ToolHints.h"

#include <QLabel>
#include <QStatusBar>

namespace arvenna {

namespace {

constexpr int HoverTextWidth = 330;
constexpr int HoverTextMargin = 6;  // from the window's right edge

}  // namespace

void MainWindow::buildStatusBar()
{
    // Notes show on the left for a while; the cell under the pointer stays on
    // the right. A fixed size spares the status bar a new layout at every
    // move of the pointer; it holds the longest description.
    // What the tool does with which button fills the rest, on the left, where
    // the notes cover it for a while; cut to the room there, whole in its tooltip.
    hintLabel_ = new FittingLabel(this);
    hintLabel_->setTextFormat(Qt::PlainText);
    hintLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    hintLabel_->setMinimumWidth(1);
    statusBar()->addWidget(hintLabel_, 1);
    villageCountLabel_ = new QLabel(this);
    villageCountLabel_->setContentsMargins(HoverTextMargin, 0, HoverTextMargin, 0);
    statusBar()->addPermanentWidget(villageCountLabel_);
    // The tool in use sits before the cell, so that a press holds no surprise.
    brushLabel_ = new QLabel(this);
    brushLabel_->setContentsMargins(HoverTextMargin, 0, HoverTextMargin, 0);
    statusBar()->addPermanentWidget(brushLabel_);
    toolLabel_ = new QLabel(this);
    toolLabel_->setContentsMargins(HoverTextMargin, 0, HoverTextMargin, 0);
    statusBar()->addPermanentWidget(toolLabel_);
    hoverLabel_ = new QLabel(this);
    // Tribe and terrain names are text, never markup.
    for (QLabel* label : {toolLabel_, hoverLabel_})
        label->setTextFormat(Qt::PlainText);
    hoverLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    hoverLabel_->setContentsMargins(0, 0, HoverTextMargin, 0);
    hoverLabel_->setFixedSize(HoverTextWidth, hoverLabel_->sizeHint().height());
    statusBar()->addPermanentWidget(hoverLabel_);
    statusBar()->setSizeGripEnabled(false);
}

void MainWindow::showHint()
{
    const bool editing = !state_.document.empty();
    const QString hidden =
        editing ? HiddenLayerNote(state_.tools, state_.view.layers, state_.loaded.catalog) : QString();
    const QString hint = ToolHint(state_.tools, state_.loaded.catalog, editing);
    hintLabel_->setCaption(hidden.isEmpty() ? hint : hidden + QStringLiteral(" · ") + hint);
}

void MainWindow::showHowToEdit()
{
    if (!howTo_)
        howTo_ = new HowToEditPage(menuBar(), this);
    howTo_->show();
    howTo_->raise();
    howTo_->activateWindow();
}

}  // namespace arvenna

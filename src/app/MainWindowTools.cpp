#include "MainWindow.h"

#include "MapWidget.h"
#include "OverviewWindow.h"
#include "TribeChooser.h"
#include "editing/Tools.h"
#include "view/Viewport.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include <array>

namespace arvenna {

namespace {

struct ToolItem {
    MapTool tool;
    const char* caption;
    Qt::Key key;
};

// In the order of MapTool.
constexpr std::array<ToolItem, 5> ToolItems = {{
    {MapTool::Brush, "&Brush", Qt::Key_B},
    {MapTool::Fill, "&Fill", Qt::Key_F},
    {MapTool::Line, "&Line", Qt::Key_L},
    {MapTool::Rectangle, "&Rectangle", Qt::Key_R},
    {MapTool::Pick, "P&ick", Qt::Key_I},
}};

}  // namespace

void MainWindow::buildToolsMenu()
{
    mnuTools_ = menuBar()->addMenu(QStringLiteral("&Tools"));
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    for (const ToolItem& item : ToolItems) {
        QAction* action = mnuTools_->addAction(QString::fromLatin1(item.caption));
        action->setCheckable(true);
        action->setShortcut(QKeySequence(item.key));
        group->addAction(action);
        toolActions_[static_cast<std::size_t>(item.tool)] = action;
    }
    connectTools();
}

void MainWindow::buildViewMenu()
{
    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    mnuOverview_ = view->addAction(QStringLiteral("&Overview"));
    mnuOverview_->setCheckable(true);
    mnuOverview_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    connect(mnuOverview_, &QAction::triggered, this, [this](bool checked) {
        showOverview(checked);
        showState();
    });
}

void MainWindow::connectTools()
{
    for (const ToolItem& item : ToolItems) {
        connect(toolAction(item.tool), &QAction::triggered, this, [this, tool = item.tool] {
            ChooseTool(state_, tool);
            showState();
        });
    }
}

QString MainWindow::toolName() const
{
    return ToolName(state_.tools.tool);
}

void MainWindow::showTools()
{
    const bool editing = state_.mapOpen;
    toolLabel_->setText(editing ? QStringLiteral("Tool: %1").arg(toolName()) : QString());
    mnuTools_->setEnabled(editing);
    for (const ToolItem& item : ToolItems) {
        QAction* action = toolAction(item.tool);
        action->setEnabled(editing && ToolAvailable(state_.tools, item.tool));
        action->setChecked(state_.tools.tool == item.tool);
    }
    // Pick may have chosen a tribe while the chooser is open.
    if (chooser_)
        chooser_->select(state_.tools.currentTribe - 1);
    mnuOverview_->setEnabled(editing);
    mnuOverview_->setChecked(overview_ && overview_->isVisible());
}

void MainWindow::showOverview(bool shown)
{
    if (!shown) {
        if (overview_)
            overview_->hide();
        return;
    }
    if (!overview_) {
        overview_ = new OverviewWindow(state_, this);
        connect(overview_, &OverviewWindow::cellChosen, this, [this](QPoint cell) {
            CentreViewOn(state_.view, state_.document.size(), cell, mapViewSize());
            showState();
        });
        overview_->move(frameGeometry().bottomLeft() + QPoint(0, 1));
    }
    overview_->showVisiblePart(VisibleCells(state_.view, state_.document.size(), mapViewSize()));
    overview_->show();
}

}  // namespace arvenna

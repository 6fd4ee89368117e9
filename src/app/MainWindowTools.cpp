#include "MainWindow.h"

#include "ButtonText.h"
#include "MapWidget.h"
#include "OverviewWindow.h"
#include "PaletteWidget.h"
#include "TribeChooser.h"
#include "editing/Tools.h"
#include "view/Viewport.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace arvenna {

void MainWindow::connectTools()
{
    for (std::size_t i = 0; i < menus_->toolActions.size(); ++i) {
        connect(menus_->toolActions[i], &QAction::triggered, this, [this, tool = static_cast<MapTool>(i)] {
            ChooseTool(state_.tools, tool);
            showTools();
            map_->showShapePreview(ShapePreview(state_.tools, state_.document.size()));
        });
    }
    connect(menus_->overview, &QAction::triggered, this, &MainWindow::showOverview);
}

QString MainWindow::toolName() const
{
    return ToolName(state_.tools.tool());
}

void MainWindow::showTools()
{
    const ToolSettings& tools = state_.tools;
    const MainWindowControls& c = state_.controls;
    const bool editing = !state_.document.empty();
    // The tool in use, which village mode and Pick decide as much as the menu.
    toolLabel_->setText(editing ? QStringLiteral("Tool: %1").arg(toolName()) : QString());
    for (std::size_t i = 0; i < menus_->toolActions.size(); ++i) {
        const auto tool = static_cast<MapTool>(i);
        QAction* action = menus_->toolActions[i];
        action->setEnabled(ToolAvailable(tools, tool));
        action->setChecked(tools.tool() == tool);
    }
    for (std::size_t i = 0; i < menus_->brushSizes.size(); ++i)
        menus_->brushSizes[i]->setChecked(tools.brushShape == BrushShape::Square
                                          && tools.brushSize == static_cast<int>(i));
    menus_->brushCross->setChecked(tools.brushShape == BrushShape::Cross);

    cmdIndian_->setText(ButtonText(c.villageButtonCaption));
    cmdIndian_->setChecked(c.villageButtonChecked);
    if (c.tribeChooserVisible && (!chooser_ || chooser_->isHidden()))
        showTribeChooser();
    else if (!c.tribeChooserVisible && chooser_)
        chooser_->hide();
    // Pick may have chosen a tribe while the chooser is open.
    if (chooser_)
        chooser_->select(tools.currentTribe - 1);
    terrains_->showMark();
    showHint();
    showLabels();
    showHover();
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
            showViewport();
        });
        connect(overview_, &OverviewWindow::shownChanged, menus_->overview, &QAction::setChecked);
        overview_->move(frameGeometry().bottomLeft() + QPoint(0, 1));
    }
    overview_->showVisiblePart(VisibleCells(state_.view, state_.document.size(), mapViewSize()));
    overview_->show();
}

}  // namespace arvenna

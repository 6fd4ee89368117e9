/*
 * Connects the Tools and Brush menus to the tool settings and shows those settings back in the
 * menus, the status labels, the village button, the tribe chooser and the overview window. Each
 * menu handler changes state_.tools through one small function and then calls showTools, which
 * redraws everything that depends on the tools. showBrushMenu is the part of that redraw for the
 * Brush menu and the brush label. The overview window is built the first time it is shown and kept
 * afterwards; a cell chosen in it recentres the map view.
 */
#include "MainWindow.h"

#include "ButtonText.h"
#include "MapWidget.h"
#include "OverviewWindow.h"
#include "PaletteWidget.h"
#include "TribeChooser.h"
#include "editing/Brush.h"
#include "editing/CellEdits.h"
#include "editing/Scatter.h"
#include "editing/Tools.h"
#include "view/Viewport.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace arvenna {

void MainWindow::connectBrushMenu()
{
    // Every choice changes the tools alone; showTools shows them.
    const auto choose = [this](QAction* action, auto change) {
        // The change is captured by value, so each handler owns its own copy; it runs on the
        // shared tools before showTools redraws.
        connect(action, &QAction::triggered, this, [this, change] {
            change(state_.tools);
            showTools();
        });
    };
    // These items pass their index, and ChooseBrushSize turns it into a size; showBrushMenu checks
    // them through MenuBrushSize with the same index.
    for (std::size_t i = 0; i < menus_->brushSizes.size(); ++i)
        choose(menus_->brushSizes[i], [i](ToolSettings& tools) { ChooseBrushSize(tools, static_cast<int>(i)); });
    choose(menus_->brushCross, ChooseCrossBrush);
    choose(menus_->brushSquare, [](ToolSettings& tools) { ChooseBrushShape(tools, BrushShape::Square); });
    choose(menus_->brushRound, [](ToolSettings& tools) { ChooseBrushShape(tools, BrushShape::Round); });
    choose(menus_->brushBigger, [](ToolSettings& tools) { StepBrushSize(tools, 1); });
    choose(menus_->brushSmaller, [](ToolSettings& tools) { StepBrushSize(tools, -1); });
    // Item i stands for size i + 1, so the first item is size 1; showBrushMenu checks the items
    // with the same mapping.
    for (std::size_t i = 0; i < menus_->brushSizeItems.size(); ++i)
        choose(menus_->brushSizeItems[i], [i](ToolSettings& tools) { SetBrushSize(tools, static_cast<int>(i) + 1); });
    // The percent is read from the item's data once, here, so a later change to that data does not
    // reach the handler.
    for (QAction* item : menus_->scatterItems)
        choose(item, [percent = item->data().toInt()](ToolSettings& tools) { tools.scatterPercent = percent; });
    // The items must follow the order of Symmetry, since index i is cast to it here and when
    // showBrushMenu checks them.
    for (std::size_t i = 0; i < menus_->symmetryItems.size(); ++i)
        choose(menus_->symmetryItems[i],
               [symmetry = static_cast<Symmetry>(i)](ToolSettings& tools) { tools.symmetry = symmetry; });
    // Each choice flips the current value rather than reading the action's checked state.
    choose(menus_->copiesTakeNextTribe,
           [](ToolSettings& tools) { tools.copiesTakeNextTribe = !tools.copiesTakeNextTribe; });
    choose(menus_->fillGroundOnly, [](ToolSettings& tools) { tools.fillGroundOnly = !tools.fillGroundOnly; });
}

void MainWindow::connectTools()
{
    for (std::size_t i = 0; i < menus_->toolActions.size(); ++i) {
        // The actions must follow the order of MapTool, since index i is cast to the tool here and
        // in showTools.
        connect(menus_->toolActions[i], &QAction::triggered, this, [this, tool = static_cast<MapTool>(i)] {
            ChooseTool(state_.tools, tool);
            showTools();
            // The shape preview is recomputed after the change, for the new tool and the current
            // map size.
            map_->showShapePreview(ShapePreview(state_.tools, state_.document.size()));
        });
    }
    // The checked state that triggered carries becomes showOverview's shown argument.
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
    toolLabel_->setText(editing ? QCoreApplication::translate("MainWindow", "Tool: %1").arg(toolName()) : QString());
    for (std::size_t i = 0; i < menus_->toolActions.size(); ++i) {
        const auto tool = static_cast<MapTool>(i);
        QAction* action = menus_->toolActions[i];
        // Only the tool in use is checked; ToolAvailable decides whether each action can be
        // chosen.
        action->setEnabled(ToolAvailable(tools, tool));
        action->setChecked(tools.tool() == tool);
    }
    showBrushMenu();

    cmdIndian_->setText(ButtonText(c.villageButtonCaption));
    // The tribe the next village will be of.
    if (tools.currentTribe != buttonTribe_ && tools.currentTribe >= 1 && tools.currentTribe <= TribeCount) {
        buttonTribe_ = tools.currentTribe;
        cmdIndian_->setIcon(QIcon(QPixmap::fromImage(tribeSwatches_[buttonTribe_])));
    }
    cmdIndian_->setChecked(c.villageButtonChecked);
    // The chooser is built or reshown when the controls ask for it and hidden when they do not; it
    // is never destroyed here.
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

void MainWindow::showBrushMenu()
{
    const ToolSettings& tools = state_.tools;
    const QSize mapSize = state_.document.size();
    const bool cross = tools.brushShape == BrushShape::Cross;
    // A size item is checked only for the square shape with a matching size, so a cross or round
    // brush checks none of them.
    for (std::size_t i = 0; i < menus_->brushSizes.size(); ++i)
        menus_->brushSizes[i]->setChecked(tools.brushShape == BrushShape::Square
                                          && tools.brushSize == MenuBrushSize(static_cast<int>(i)));
    menus_->brushCross->setChecked(cross);
    menus_->brushSquare->setChecked(tools.brushShape == BrushShape::Square);
    menus_->brushRound->setChecked(tools.brushShape == BrushShape::Round);
    for (std::size_t i = 0; i < menus_->brushSizeItems.size(); ++i)
        menus_->brushSizeItems[i]->setChecked(!cross && tools.brushSize == static_cast<int>(i) + 1);
    for (QAction* item : menus_->scatterItems)
        item->setChecked(item->data().toInt() == tools.scatterPercent);
    // The symmetry in force on this map size, which may differ from tools.symmetry; it decides
    // both the checked item and the label.
    const Symmetry symmetry = tools.symmetryOn(mapSize);
    for (std::size_t i = 0; i < menus_->symmetryItems.size(); ++i)
        menus_->symmetryItems[i]->setChecked(symmetry == static_cast<Symmetry>(i));
    // Rotate90 can be chosen only when SymmetryFits allows it for this map size.
    menus_->symmetryAction(Symmetry::Rotate90)->setEnabled(SymmetryFits(Symmetry::Rotate90, mapSize));
    menus_->copiesTakeNextTribe->setChecked(tools.copiesTakeNextTribe);
    menus_->fillGroundOnly->setChecked(tools.fillGroundOnly);

    // The status bar names the brush and what else shapes a stroke.
    QStringList brush{BrushName(tools)};
    // Scatter is named only when it is below FullScatterPercent.
    if (tools.scatterPercent < FullScatterPercent)
        brush << tr("scatter %1 %").arg(tools.scatterPercent);
    // The menu text without its shortcut mark names the symmetry.
    if (symmetry != Symmetry::Off)
        brush << menus_->symmetryAction(symmetry)->text().remove(u'&');
    // With no map open the label is blank.
    brushLabel_->setText(state_.document.empty() ? QString() : brush.join(QStringLiteral(", ")));
    map_->showSymmetryAxes();
}

void MainWindow::showOverview(bool shown)
{
    // Hiding keeps the window, so its connections and place survive until it is shown again.
    if (!shown) {
        if (overview_)
            overview_->hide();
        return;
    }
    // It is built and connected only once, so the signals are never connected twice.
    if (!overview_) {
        overview_ = new OverviewWindow(state_, this);
        connect(overview_, &OverviewWindow::cellChosen, this, [this](QPoint cell) {
            CentreViewOn(state_.view, state_.document.size(), cell, mapViewSize());
            showViewport();
        });
        connect(overview_, &OverviewWindow::shownChanged, menus_->overview, &QAction::setChecked);
        connect(overview_, &OverviewWindow::memoryRanOut, this, [this] { ReportCommandOutOfMemory(platform_); });
        overview_->adjustSize();
        // It is placed just below the main window's bottom-left corner, and only when it is built.
        placeOnScreen(overview_, frameGeometry().bottomLeft() + QPoint(0, 1));
    }
    // The visible part is refreshed at every show, since the view may have moved while the window
    // was hidden.
    overview_->showVisiblePart(VisibleCells(state_.view, state_.document.size(), mapViewSize()));
    overview_->show();
}

}  // namespace arvenna

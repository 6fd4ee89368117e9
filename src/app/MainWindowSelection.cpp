#include "MainWindow.h"

#include "CellsMimeData.h"
#include "MapWidget.h"
#include "commands/ClipboardCommands.h"
#include "commands/SelectionCommands.h"
#include "editing/CellEdits.h"
#include "files/CellClipboard.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

namespace arvenna {

void MainWindow::connectSelection()
{
    // The document announces the new selection and the changed cells. A
    // choice of cells needs memory in proportion to the map: when it runs
    // out, the command does nothing and says so.
    const auto on = [this](QAction* action, auto command) {
        connect(action, &QAction::triggered, this, [this, command] { GuardedCommand(platform_, command); });
    };
    on(menus_->selectAll, [this] { RunSelectAll(state_.document); });
    on(menus_->selectNone, [this] { RunSelectNone(state_.document); });
    on(menus_->invertSelection, [this] { RunInvertSelection(state_.document); });
    on(menus_->selectSame, [this] { RunSelectSame(state_, platform_); });
    on(menus_->deleteCells, [this] { RunDelete(state_, platform_); });
    on(menus_->cropToSelection, [this] { RunCropToSelection(state_, platform_); });
    connect(&state_.document.events(), &DocumentEvents::selectionChanged, this, &MainWindow::showSelectionMenus);

    const auto toClipboard = [this](const std::optional<QByteArray>& cells) {
        if (cells)
            QGuiApplication::clipboard()->setMimeData(
                new CellsMimeData(*cells, state_.loaded.pictures, state_.loaded.catalog.tribes, this));
    };
    on(menus_->copy, [this, toClipboard] { toClipboard(RunCopy(state_.document, platform_)); });
    on(menus_->cut, [this, toClipboard] { toClipboard(RunCut(state_, platform_)); });
    on(menus_->paste, [this] {
        const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
        if (!clipboard || !clipboard->hasFormat(CellsMimeType))
            return;
        // Under the pointer when it is over the map, else on the cursor.
        const QPoint cell = map_->hoveredCell().value_or(state_.view.cursor.cell());
        RunPaste(state_, platform_, clipboard->data(CellsMimeType), cell);
        showFloating();
    });
    const std::pair<QAction*, BlockTurn> turns[] = {{menus_->flipHorizontal, BlockTurn::FlipHorizontal},
                                                    {menus_->flipVertical, BlockTurn::FlipVertical},
                                                    {menus_->rotateClockwise, BlockTurn::RotateClockwise},
                                                    {menus_->rotateAnticlockwise, BlockTurn::RotateAnticlockwise}};
    for (const auto& [action, turn] : turns) {
        on(action, [this, turn] {
            RunTurn(state_, platform_, turn);
            showFloating();
        });
    }
    // Paste waits for cells of this program. The clipboard is asked when it
    // changes, not at every change of the selection: another program owns
    // it, and asking it takes a round trip.
    const auto showClipboard = [this] {
        const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
        clipboardHasCells_ = clipboard && clipboard->hasFormat(CellsMimeType);
        showSelectionMenus();
    };
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, showClipboard);
    showClipboard();
}

void MainWindow::showFloating()
{
    map_->showFloating();
    showSelectionMenus();
    showHint();
}

void MainWindow::showSelectionMenus()
{
    const bool editing = !state_.document.empty();
    const bool selected = editing && !state_.document.selection().empty();
    for (QAction* action : {menus_->selectAll, menus_->selectNone, menus_->invertSelection, menus_->selectSame})
        action->setEnabled(editing);
    for (QAction* action : {menus_->cut, menus_->copy, menus_->deleteCells, menus_->cropToSelection})
        action->setEnabled(selected);
    // Flips and turns act on a floating paste first.
    const bool turnable = selected || (editing && state_.tools.floating.has_value());
    for (QAction* action :
         {menus_->flipHorizontal, menus_->flipVertical, menus_->rotateClockwise, menus_->rotateAnticlockwise})
        action->setEnabled(turnable);
    menus_->paste->setEnabled(editing && clipboardHasCells_);
}

}  // namespace arvenna

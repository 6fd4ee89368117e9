#include "MainWindow.h"

#include "AboutBox.h"
#include "ButtonText.h"
#include "FittingLabel.h"
#include "HowToEditPage.h"
#include "MapCheckWindow.h"
#include "MapWidget.h"
#include "OverviewWindow.h"
#include "PaletteWidget.h"
#include "QtPlatform.h"
#include "TribeChooser.h"
#include "commands/ExportImageCommand.h"
#include "commands/FileCommands.h"
#include "commands/GenerateMapCommand.h"
#include "commands/OpenMapCheck.h"
#include "commands/RecoveryKeeper.h"
#include "commands/ReshapeCommands.h"
#include "commands/Startup.h"
#include "editing/CellEdits.h"
#include "editing/CursorKeys.h"
#include "editing/History.h"
#include "editing/PaletteSelection.h"
#include "editing/StatusLabels.h"
#include "editing/ToolHints.h"
#include "editing/Tools.h"
#include "editing/Villages.h"
#include "view/HoverText.h"
#include "view/LayoutAnchors.h"
#include "view/ScrollIntoView.h"
#include "view/StatusText.h"
#include "view/TribeSwatch.h"
#include "view/ViewFollowsMap.h"
#include "view/Viewport.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>

namespace arvenna {

namespace {

constexpr int BlinkIntervalMs = 250;
constexpr int TribeSwatchSide = 32;
constexpr int VillageButtonIconSide = 18;

QString VillageButtonTip()
{
    return MainWindow::tr(
        "Village mode: choose a tribe, then Shift + left button places a village, Shift + right button removes it");
}

}  // namespace

MainWindow::MainWindow(Platform& platform, QWidget* parent) : QMainWindow(parent), platform_(platform)
{
    setWindowTitle(DesignText(MainWindowCaption));
    buildControls();
    menus_ = new MainMenus(menuBar(), this);
    connectMenus();
    buildStatusBar();
    connectEditing();
    connectViewport();
    new ViewFollowsMap(state_.document, state_.view, this);
    connectDocument();
    connectView();
    setAcceptDrops(true);
    // The status bar adds to the designed client area rather than taking from it.
    resize(MainWindowClientSize.width(),
           MainWindowClientSize.height() + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
}

void MainWindow::buildControls()
{
    client_ = new QWidget(this);
    setCentralWidget(client_);
    controls_[ControlId::Window] = client_;
    std::map<ControlId, QWidget*> areas{{ControlId::Window, client_}};

    // The side panel uses a compact font, so that the status labels fit
    // their designed heights.
    QFont panelFont = font();
    panelFont.setPixelSize(11);

    for (const ControlDesign& design : MainWindowDesign) {
        QWidget* parent = areas.at(design.container);
        QWidget* widget = nullptr;
        switch (design.id) {
        case ControlId::Info:
            widget = new QFrame(parent);
            widget->setFont(panelFont);
            break;
        case ControlId::Label0:
        case ControlId::Label1:
        case ControlId::Label2:
        case ControlId::Label3: {
            auto* label = new FittingLabel(DesignCaption(design.caption), parent);
            // Names from the configuration file are text, never markup.
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setWordWrap(design.id == ControlId::Label3);
            const auto index = std::find(StatusLabels.begin(), StatusLabels.end(), design.id) - StatusLabels.begin();
            labels_[index] = label;
            widget = label;
            break;
        }
        case ControlId::Terrains:
            terrains_ = new PaletteWidget(state_.controls, parent);
            widget = terrains_;
            break;
        case ControlId::CmdIndian:
            cmdIndian_ = new QPushButton(DesignCaption(design.caption), parent);
            cmdIndian_->setCheckable(true);
            cmdIndian_->setToolTip(VillageButtonTip());
            widget = cmdIndian_;
            break;
        case ControlId::MapContainer: {
            // A sunken border two pixels wide; the controls inside are placed
            // in the area within it.
            auto* frame = new QFrame(parent);
            frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            frame->setLineWidth(2);
            auto* inside = new QWidget(frame);
            inside->setAutoFillBackground(true);
            inside->setBackgroundRole(QPalette::Dark);
            auto* layout = new QVBoxLayout(frame);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(inside);
            areas[design.id] = inside;
            widget = frame;
            break;
        }
        case ControlId::Map:
            map_ = new MapWidget(state_, parent);
            widget = map_;
            break;
        case ControlId::HScroll1:
            hScroll_ = new QScrollBar(Qt::Horizontal, parent);
            widget = hScroll_;
            break;
        case ControlId::VScroll1:
            vScroll_ = new QScrollBar(Qt::Vertical, parent);
            widget = vScroll_;
            break;
        case ControlId::TerrainMark:
        case ControlId::Selected:
            // Shapes drawn by the surface they lie on.
            controls_[design.id] = parent;
            continue;
        case ControlId::Window:
            continue;
        }
        widget->setGeometry(design.geometry);
        controls_[design.id] = widget;
        areas.try_emplace(design.id, widget);
    }

    // The map surface lies under the scroll bars; the box where they meet
    // hides it, as in any scrolled view.
    scrollCorner_ = new QWidget(hScroll_->parentWidget());
    scrollCorner_->setAutoFillBackground(true);
    scrollCorner_->setBackgroundRole(QPalette::Window);
    placeScrollCorner();

    blink_ = new QTimer(this);
    blink_->setInterval(BlinkIntervalMs);
}

void MainWindow::placeScrollCorner()
{
    // From the end of the one bar to the far edge of the other.
    const QRect horizontal = hScroll_->geometry();
    const QRect vertical = vScroll_->geometry();
    scrollCorner_->setGeometry(
        QRect(QPoint(horizontal.right() + 1, vertical.bottom() + 1), QPoint(vertical.right(), horizontal.bottom())));
    scrollCorner_->raise();
}

void MainWindow::connectMenus()
{
    connectFileMenu();
    connectBrushMenu();
    connectTools();
    connectSelection();
    connect(menus_->howToEdit, &QAction::triggered, this, &MainWindow::showHowToEdit);
    connect(menus_->about, &QAction::triggered, this, &MainWindow::showAboutBox);
    connect(menus_->preferences, &QAction::triggered, this, &MainWindow::showPreferences);
    connect(menus_->check, &QAction::triggered, this, &MainWindow::showMapCheck);
    // The document announces what they change.
    connect(menus_->resize, &QAction::triggered, this, [this] { RunResize(state_, platform_); });
    connect(menus_->offset, &QAction::triggered, this, [this] { RunOffset(state_, platform_); });
    connect(menus_->replace, &QAction::triggered, this, [this] { RunReplace(state_, platform_, selectedCells()); });
}

void MainWindow::connectFileMenu()
{
    // The document announces what a command changed; the recent maps follow here.
    const auto run = [this](auto command) {
        return [this, command] {
            command(state_, platform_);
            rememberMapFile();
        };
    };
    connect(menus_->newMap, &QAction::triggered, this, run(RunNew));
    connect(menus_->open, &QAction::triggered, this, run(RunOpen));
    connect(menus_->generate, &QAction::triggered, this, run(RunGenerateMap));
    connect(menus_->save, &QAction::triggered, this, run(RunSave));
    connect(menus_->saveAs, &QAction::triggered, this, run(RunSaveAs));
    connect(menus_->exportImage, &QAction::triggered, this,
            [this] { RunExportImage(state_, platform_, selectedCells().boundingRect()); });
    connect(menus_->recent, &QMenu::aboutToShow, this, &MainWindow::showRecentMenu);
    connect(menus_->exit, &QAction::triggered, this, [this] {
        ending_ = RunExit(state_, platform_);
        // Closing keeps the window's size and place and closes the tool windows.
        if (ending_)
            close();
    });
}

void MainWindow::connectEditing()
{
    connect(terrains_, &PaletteWidget::pressed, this, [this](Qt::MouseButtons, Qt::KeyboardModifiers, QPoint at) {
        PressPalette(state_.controls, state_.tools, at);
        showTools();
    });
    connect(cmdIndian_, &QPushButton::clicked, this, [this](bool checked) {
        state_.controls.villageButtonChecked = checked;
        VillageModeToggled(state_.controls, state_.tools);
        showTools();
    });

    // The document and the cursor announce what the map's handlers changed;
    // a press may also change the tools (Pick), and a drag the shape to outline.
    connect(map_, &MapWidget::mousePressed, this, [this](MouseButtons button, ShiftKeys shift, QPointF at) {
        ToolPress(state_, platform_, button, shift, at);
        showTools();
        showFloating();
        map_->showShapePreview(ShapePreview(state_.tools, state_.document.size()));
    });
    connect(map_, &MapWidget::mouseMoved, this, [this](MouseButtons buttons, ShiftKeys shift, QPointF at) {
        ToolMove(state_, platform_, buttons, shift, at);
        if (state_.tools.floating)
            map_->showFloating();
        if (state_.tools.shapeDrag)
            map_->showShapePreview(ShapePreview(state_.tools, state_.document.size()));
        showHover();
    });
    connect(map_, &MapWidget::mouseReleased, this, [this](MouseButtons, ShiftKeys, QPointF at) {
        ToolRelease(state_, platform_, at);
        showFloating();
        map_->showShapePreview(ShapePreview(state_.tools, state_.document.size()));
        showHover();
    });
    connect(map_, &MapWidget::keyPressed, this, [this](int keyCode) {
        if (ToolKey(state_, keyCode)) {
            showFloating();
            map_->showShapePreview(ShapePreview(state_.tools, state_.document.size()));
        } else if (PressMapKey(state_.view, state_.document.size(), keyCode)) {
            ScrollCursorIntoView(state_.view, mapViewSize());
            showViewport();
        }
    });
    connect(map_, &MapWidget::pointerLeft, this, &MainWindow::showHover);

    // The memory may run out while a step is taken back or made again.
    connect(menus_->undo, &QAction::triggered, this,
            [this] { GuardedEdit(state_.document, platform_, [this] { UndoStep(state_.document); }); });
    connect(menus_->redo, &QAction::triggered, this,
            [this] { GuardedEdit(state_.document, platform_, [this] { RedoStep(state_.document); }); });
}

void MainWindow::connectDocument()
{
    const DocumentEvents& document = state_.document.events();
    // The map view and the overview repaint the changed cells themselves.
    connect(&document, &DocumentEvents::cellsChanged, this, [this](const MapChanges& changes) {
        // The labels describe the cursor cell and the hover text the cell under
        // the pointer: each follows a change of its own cell. During a stroke
        // the labels wait for its end, so that a drag stays quick.
        if (!state_.document.editOpen() && changes.area.contains(state_.view.cursor.cell()))
            showLabels();
        const std::optional<QPoint> hovered = map_->hoveredCell();
        if (hovered && changes.area.contains(*hovered))
            showHover();
    });
    // The view has followed the new map already (ViewFollowsMap, connected first).
    connect(&document, &DocumentEvents::mapReplaced, this, [this] {
        showEditingEnabled();
        showViewport();
        showTools();
        showSelectionMenus();
        showTitle();
        // The cursor keys act on the map at once, after New, Open, a
        // recovered or generated map and a new size alike.
        if (!state_.document.empty())
            map_->setFocus(Qt::OtherFocusReason);
    });
    connect(&document, &DocumentEvents::savedStateChanged, this, &MainWindow::showTitle);
    connect(&document, &DocumentEvents::historyChanged, this, &MainWindow::showHistory);
    connect(&state_.view.cursor.events(), &CursorEvents::moved, this, &MainWindow::showLabels);
}

void MainWindow::showTribeChooser()
{
    if (!chooser_) {
        std::array<QString, TribeCount> names;
        for (int tribe = 1; tribe <= TribeCount; ++tribe)
            names[tribe - 1] = state_.loaded.catalog.tribes[tribe].name;
        chooser_ = new TribeChooser(names, this);
        std::array<QImage, TribeCount> pictures;
        for (int tribe = 1; tribe <= TribeCount; ++tribe)
            pictures[tribe - 1] = tribeSwatches_[tribe];
        chooser_->setPictures(pictures);
        connect(chooser_, &TribeChooser::tribeChosen, this, [this](int index) {
            ChooseTribe(state_.tools, index);
            showTools();
        });
        connect(chooser_, &TribeChooser::closedByUser, this, [this] {
            TribeChooserClosed(state_.controls);
            showTools();
        });
        // Beside the main window, where it hides neither the map nor the palette.
        chooser_->adjustSize();
        placeOnScreen(chooser_, frameGeometry().topRight() + QPoint(1, 0));
    }
    chooser_->select(state_.tools.currentTribe - 1);
    chooser_->show();
}

void MainWindow::showMapCheck()
{
    if (!checkWindow_) {
        checkWindow_ = new MapCheckWindow(this);
        connect(checkWindow_, &MapCheckWindow::cellChosen, this, &MainWindow::goToCell);
        checkWindow_->adjustSize();
        placeOnScreen(checkWindow_, frameGeometry().topRight() + QPoint(1, 0));
    }
    checkWindow_->showProblems(CheckOpenMap(state_));
    checkWindow_->show();
    checkWindow_->raise();
}

void MainWindow::goToCell(QPoint cell)
{
    if (!state_.document.grid().contains(cell.x(), cell.y()))
        return;
    // A chosen problem on the cursor's own cell still shows the frame at once.
    if (!state_.view.cursor.moveTo(cell, state_.view.tileSize))
        state_.view.cursor.showFrame(state_.view.tileSize);
    ScrollCursorIntoView(state_.view, mapViewSize());
    showViewport();
}

bool MainWindow::start(const QString& programFolder)
{
    if (auto* desktop = dynamic_cast<QtPlatform*>(&platform_)) {
        desktop->setDialogOwner(this);
        desktop->setStatusBar(statusBar());
        desktop->setTribeNames(&state_.loaded.catalog);
    }
    StartupHooks hooks;
    hooks.captureLayoutAnchors = [this](EditorState& state) {
        state.loaded.anchors = CaptureLayoutAnchors(controlPlacements());
    };
    hooks.paletteBackground = terrains_->palette().color(QPalette::Window);
    if (!RunStartup(state_, platform_, programFolder, hooks))
        return false;
    QStringList tips;
    for (int entry = 0; entry < PaletteCellCount; ++entry)
        tips << PaletteEntryTip(EntryAt(entry), state_.loaded.catalog);
    terrains_->setEntryTips(tips);
    const TerrainCatalog& catalog = state_.loaded.catalog;
    for (int tribe = 1; tribe <= TribeCount; ++tribe)
        tribeSwatches_[tribe] = TribeSwatch(catalog.tribes[tribe], catalog.tribeColours[tribe], TribeSwatchSide);
    startRecovery();
    blink_->start();
    client_->installEventFilter(this);
    restoreViewSettings();
    applyStartPreferences();
    showState();
    return true;
}

std::vector<ControlPlacement> MainWindow::controlPlacements() const
{
    std::vector<ControlPlacement> placements;
    for (const ControlDesign& design : MainWindowDesign) {
        // Captured when the window is loaded, at its designed size.
        const QSize container =
            design.container == ControlId::Window ? MainWindowClientSize : controls_.at(design.container)->size();
        placements.push_back({design.id, DesignText(design.tag), controls_.at(design.id)->geometry(), container});
    }
    return placements;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The client area follows the window's size: the layout follows it.
    if (watched == client_ && event->type() == QEvent::Resize)
        applyLayoutAnchors();
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Closing asks about unsaved changes like Exit; a program that is ending
    // has asked already.
    if (!ending_ && !AskUnsavedMapQuestion(state_, platform_)) {
        event->ignore();
        return;
    }
    // No window of the program stays open after the main window.
    for (QWidget* window : std::initializer_list<QWidget*>{chooser_, overview_, checkWindow_, howTo_}) {
        if (window)
            window->close();
    }
    storeWindowGeometry();
    event->accept();
}

void MainWindow::applyLayoutAnchors()
{
    std::map<ControlId, QRect> geometries;
    for (const auto& [id, widget] : controls_)
        geometries[id] = widget->geometry();
    ApplyLayoutAnchors(state_.loaded.anchors, client_->size(), geometries);
    for (const LayoutAnchor& anchor : state_.loaded.anchors)
        controls_.at(anchor.control)->setGeometry(geometries.at(anchor.control));
    placeScrollCorner();
}

MainWindow::~MainWindow() = default;

void MainWindow::showState()
{
    showEditingEnabled();
    showHistory();
    showTools();
    showSelectionMenus();
    showViewport();
    showHover();
    showTitle();
    showVillageCount();
    menus_->recent->setEnabled(!recent_.paths().isEmpty());
}

void MainWindow::showEditingEnabled()
{
    const bool editing = !state_.document.empty();
    controls_.at(ControlId::MapContainer)->setEnabled(editing);
    controls_.at(ControlId::Info)->setEnabled(editing);
    for (QMenu* menu : {menus_->zoom, menus_->brush, menus_->map, menus_->tools})
        menu->setEnabled(editing);
    menus_->save->setEnabled(editing);
    menus_->saveAs->setEnabled(editing);
    menus_->exportImage->setEnabled(editing);
    menus_->overview->setEnabled(editing);
    cmdIndian_->setEnabled(editing);
}

void MainWindow::showLabels()
{
    DescribeTile(state_);
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        if (labels_[i]->text() != state_.controls.labelCaptions[i])
            labels_[i]->setCaption(state_.controls.labelCaptions[i]);
    }
}

void MainWindow::showHover()
{
    map_->showBrushOutline();
    const QString hover = HoverStatusText(state_.loaded.catalog, state_.document.grid(), map_->hoveredCell());
    hoverLabel_->setText(hover);
    // Off the map the hint has the room.
    hoverLabel_->setVisible(!hover.isEmpty());
}

void MainWindow::showHistory()
{
    const QUndoStack& history = state_.document.undoStack();
    const bool editing = !state_.document.empty();
    menus_->undo->setEnabled(editing && history.canUndo());
    menus_->redo->setEnabled(editing && history.canRedo());
    menus_->undo->setText(MainMenus::UndoCaption(history.canUndo() ? history.undoText() : QString()));
    menus_->redo->setText(MainMenus::RedoCaption(history.canRedo() ? history.redoText() : QString()));
}

void MainWindow::showAboutBox()
{
    AboutBox box(this);
    // A click on the box ends the program the way closing the window does,
    // so unsaved changes are asked about first.
    connect(&box, &AboutBox::endRequested, &box, &QDialog::accept);
    if (box.exec() == QDialog::Accepted)
        close();
}

}  // namespace arvenna

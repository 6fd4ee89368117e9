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
#include "commands/FileCommands.h"
#include "commands/GenerateMapCommand.h"
#include "commands/OpenMapCheck.h"
#include "commands/Startup.h"
#include "editing/Brush.h"
#include "editing/CellEdits.h"
#include "editing/CursorFrame.h"
#include "editing/CursorKeys.h"
#include "editing/History.h"
#include "editing/PaletteSelection.h"
#include "editing/StatusLabels.h"
#include "editing/Tools.h"
#include "editing/Villages.h"
#include "view/HoverText.h"
#include "view/LayoutAnchors.h"
#include "view/ScrollIntoView.h"
#include "view/StatusText.h"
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

const QString UndoCaption = QStringLiteral("&Undo");
const QString RedoCaption = QStringLiteral("&Redo");

// "&Undo Paint": the caption names the step it takes.
QString StepCaption(const QString& caption, const QString& stepName)
{
    return stepName.isEmpty() ? caption : caption + u' ' + stepName;
}
const QString VillageButtonTip = QStringLiteral(
    "Village mode: choose a tribe, then Shift + left button places a village, Shift + right button removes it");

}  // namespace

MainWindow::MainWindow(Platform& platform, QWidget* parent) : QMainWindow(parent), platform_(platform)
{
    setWindowTitle(DesignText(MainWindowCaption));
    buildControls();
    buildMenus();
    buildStatusBar();
    connectEditing();
    connectViewport();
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
            auto* label = new FittingLabel(DesignText(design.caption), parent);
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
            cmdIndian_ = new QPushButton(DesignText(design.caption), parent);
            cmdIndian_->setCheckable(true);
            cmdIndian_->setToolTip(VillageButtonTip);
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

void MainWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    mnuNew_ = file->addAction(QStringLiteral("&New"));
    mnuNew_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuOpen_ = file->addAction(QStringLiteral("&Open"));
    mnuOpen_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuRecent_ = file->addMenu(QStringLiteral("Open &Recent"));
    mnuGenerate_ = file->addAction(QStringLiteral("&Generate..."));
    mnuSave_ = file->addAction(QStringLiteral("&Save"));
    mnuSave_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuSaveAs_ = file->addAction(QStringLiteral("Save &As"));
    // Shift+F12 as designed, shown in the menu; Ctrl+Shift+S as in every other program.
    mnuSaveAs_->setShortcuts({QKeySequence(Qt::SHIFT | Qt::Key_F12), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    file->addSeparator();
    mnuExit_ = file->addAction(QStringLiteral("&Exit"));
    mnuExit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    mnuUndo_ = edit->addAction(UndoCaption);
    mnuUndo_->setShortcut(QKeySequence::Undo);
    mnuRedo_ = edit->addAction(RedoCaption);
    mnuRedo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});

    mnuZoom_ = menuBar()->addMenu(QStringLiteral("&Zoom"));
    const std::array<QString, 4> zoomCaptions = {QStringLiteral("&Full Size"), QStringLiteral("&Half Size"),
                                                 QStringLiteral("&Third size"), QStringLiteral("&Quarter Size")};
    for (size_t i = 0; i < zoomCaptions.size(); ++i) {
        zoomActions_[i] = mnuZoom_->addAction(zoomCaptions[i]);
        zoomActions_[i]->setCheckable(true);
    }
    mnuZoom_->addSeparator();
    mnuZoomIn_ = mnuZoom_->addAction(QStringLiteral("Zoom &In"));
    // Ctrl+= too, where plus needs Shift.
    mnuZoomIn_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    mnuZoomOut_ = mnuZoom_->addAction(QStringLiteral("Zoom &Out"));
    mnuZoomOut_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));

    mnuBrush_ = menuBar()->addMenu(QStringLiteral("&Brush"));
    const std::array<QString, 3> sizeCaptions = {QStringLiteral("&1x1"), QStringLiteral("&3x3"),
                                                 QStringLiteral("&5x5")};
    for (size_t i = 0; i < sizeCaptions.size(); ++i) {
        brushSizeActions_[i] = mnuBrush_->addAction(sizeCaptions[i]);
        brushSizeActions_[i]->setCheckable(true);
    }
    brushCross_ = mnuBrush_->addAction(QStringLiteral("&Cross"));
    brushCross_->setCheckable(true);

    buildToolsMenu();
    mnuMap_ = menuBar()->addMenu(QStringLiteral("&Map"));
    mnuCheck_ = mnuMap_->addAction(QStringLiteral("&Check"));
    buildViewMenu();

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHowToEdit_ = help->addAction(QStringLiteral("&How to Edit"));
    mnuAbout_ = help->addAction(QStringLiteral("&About"));

    connectFileMenu();
    connect(mnuHowToEdit_, &QAction::triggered, this, &MainWindow::showHowToEdit);
    connect(mnuAbout_, &QAction::triggered, this, &MainWindow::showAboutBox);
    connect(mnuCheck_, &QAction::triggered, this, &MainWindow::showMapCheck);
}

void MainWindow::connectFileMenu()
{
    const auto run = [this](auto command) {
        return [this, command] {
            command(state_, platform_);
            rememberMapFile();
            showState();
        };
    };
    connect(mnuNew_, &QAction::triggered, this, run(RunNew));
    connect(mnuOpen_, &QAction::triggered, this, run(RunOpen));
    connect(mnuGenerate_, &QAction::triggered, this, run(RunGenerateMap));
    connect(mnuSave_, &QAction::triggered, this, run(RunSave));
    connect(mnuSaveAs_, &QAction::triggered, this, run(RunSaveAs));
    connect(mnuRecent_, &QMenu::aboutToShow, this, &MainWindow::showRecentMenu);
    connect(mnuExit_, &QAction::triggered, this, [this] {
        ending_ = RunExit(state_, platform_);
        showState();
    });
}

void MainWindow::connectEditing()
{
    connect(terrains_, &PaletteWidget::pressed, this, [this](Qt::MouseButtons, Qt::KeyboardModifiers, QPoint at) {
        PressPalette(state_, at);
        showState();
    });
    connect(cmdIndian_, &QPushButton::clicked, this, [this](bool checked) {
        state_.controls.villageButtonChecked = checked;
        VillageModeToggled(state_);
        showState();
    });

    connect(map_, &MapWidget::mousePressed, this, [this](int button, int shift, QPointF at) {
        ToolPress(state_, platform_, button, shift, at);
        showState();
    });
    connect(map_, &MapWidget::mouseMoved, this, [this](int buttons, int shift, QPointF at) {
        ToolMove(state_, platform_, buttons, shift, at);
        // A move with no button held and no shape to drag changes only what
        // follows the pointer: the rest of the window stays as it is.
        if (buttons == 0 && !state_.tools.shapeDrag) {
            showHover();
            return;
        }
        showState();
    });
    connect(map_, &MapWidget::mouseReleased, this, [this](int, int, QPointF at) {
        ToolRelease(state_, platform_, at);
        showState();
    });
    connect(map_, &MapWidget::keyPressed, this, [this](int keyCode) {
        if (!ToolKey(state_, keyCode) && PressMapKey(state_, keyCode))
            ScrollCursorIntoView(state_.view, mapViewSize());
        showState();
    });
    connect(map_, &MapWidget::pointerLeft, this, &MainWindow::showState);

    for (size_t i = 0; i < brushSizeActions_.size(); ++i) {
        connect(brushSizeActions_[i], &QAction::triggered, this, [this, i] {
            ChooseBrushSize(state_, static_cast<int>(i));
            showState();
        });
    }
    connect(brushCross_, &QAction::triggered, this, [this] {
        ChooseCrossBrush(state_);
        showState();
    });
    connect(mnuUndo_, &QAction::triggered, this, [this] {
        GuardedEdit(state_.document, platform_, [this] { UndoStep(state_); });
        showState();
    });
    connect(mnuRedo_, &QAction::triggered, this, [this] {
        GuardedEdit(state_.document, platform_, [this] { RedoStep(state_); });
        showState();
    });
}

void MainWindow::showTribeChooser()
{
    if (!chooser_) {
        std::array<QString, TribeCount> names;
        for (int tribe = 1; tribe <= TribeCount; ++tribe)
            names[tribe - 1] = state_.loaded.catalog.tribes[tribe].name;
        chooser_ = new TribeChooser(names, this);
        connect(chooser_, &TribeChooser::tribeChosen, this, [this](int index) {
            ChooseTribe(state_, index);
            showState();
        });
        connect(chooser_, &TribeChooser::closedByUser, this, [this] {
            TribeChooserClosed(state_);
            showState();
        });
        // Beside the main window, where it hides neither the map nor the palette.
        chooser_->adjustSize();
        const QRect screenArea = screen()->availableGeometry();
        const QPoint beside = frameGeometry().topRight() + QPoint(1, 0);
        chooser_->move(std::min(beside.x(), screenArea.right() - chooser_->width()),
                       std::max(beside.y(), screenArea.top()));
    }
    chooser_->select(state_.tools.currentTribe - 1);
    chooser_->show();
}

void MainWindow::showMapCheck()
{
    if (!checkWindow_) {
        checkWindow_ = new MapCheckWindow(this);
        connect(checkWindow_, &MapCheckWindow::cellChosen, this, &MainWindow::goToCell);
        checkWindow_->move(frameGeometry().topRight() + QPoint(1, 0));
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
    if (!MoveCursorTo(state_, cell))
        ShowCursorFrame(state_);
    ScrollCursorIntoView(state_.view, mapViewSize());
    showState();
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
    hooks.describeTile = [](EditorState& state) { DescribeTile(state); };
    hooks.paletteBackground = terrains_->palette().color(QPalette::Window);
    if (!RunStartup(state_, platform_, programFolder, hooks))
        return false;
    const auto& names = state_.loaded.catalog.terrainNames;
    terrains_->setEntryNames(QStringList(names.begin(), names.begin() + PaletteCellCount));
    blink_->start();
    client_->installEventFilter(this);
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
        showState();
        return;
    }
    // No window of the program stays open after the main window.
    for (QWidget* window : std::initializer_list<QWidget*>{chooser_, overview_, checkWindow_, howTo_}) {
        if (window)
            window->close();
    }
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

void MainWindow::showState()
{
    const MainWindowControls& c = state_.controls;
    const bool editing = state_.mapOpen;
    controls_.at(ControlId::MapContainer)->setEnabled(editing);
    controls_.at(ControlId::Info)->setEnabled(editing);
    mnuZoom_->setEnabled(editing);
    mnuBrush_->setEnabled(editing);
    mnuMap_->setEnabled(editing);
    mnuSave_->setEnabled(editing);
    mnuSaveAs_->setEnabled(editing);
    cmdIndian_->setEnabled(editing);
    showHistory();
    showTools();

    if (c.labelRefreshes != shownLabelRefreshes_) {
        for (size_t i = 0; i < labels_.size(); ++i)
            labels_[i]->setCaption(c.labelCaptions[i]);
        shownLabelRefreshes_ = c.labelRefreshes;
    }
    cmdIndian_->setText(ButtonText(c.villageButtonCaption));
    cmdIndian_->setChecked(c.villageButtonChecked);

    for (size_t i = 0; i < zoomActions_.size(); ++i)
        zoomActions_[i]->setChecked(state_.view.checkedZoomLevel == static_cast<int>(i) + 1);
    for (size_t i = 0; i < brushSizeActions_.size(); ++i)
        brushSizeActions_[i]->setChecked(state_.tools.brushShape == SquareBrush
                                         && state_.tools.brushSize == static_cast<int>(i));
    brushCross_->setChecked(state_.tools.brushShape == CrossBrush);

    if (c.tribeChooserVisible && (!chooser_ || chooser_->isHidden()))
        showTribeChooser();
    else if (!c.tribeChooserVisible && chooser_)
        chooser_->hide();

    terrains_->showMark();
    showViewport();
    hoverLabel_->setText(HoverStatusText(state_.loaded.catalog, state_.document.grid(), map_->hoveredCell()));
    mnuRecent_->setEnabled(!recent_.paths().isEmpty());
    showTitle();
}

void MainWindow::showHover()
{
    map_->showBrushOutline();
    hoverLabel_->setText(HoverStatusText(state_.loaded.catalog, state_.document.grid(), map_->hoveredCell()));
}

void MainWindow::showHistory()
{
    const QUndoStack& history = state_.document.undoStack();
    mnuUndo_->setEnabled(state_.mapOpen && history.canUndo());
    mnuRedo_->setEnabled(state_.mapOpen && history.canRedo());
    mnuUndo_->setText(StepCaption(UndoCaption, history.canUndo() ? history.undoText() : QString()));
    mnuRedo_->setText(StepCaption(RedoCaption, history.canRedo() ? history.redoText() : QString()));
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

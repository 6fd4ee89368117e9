#pragma once

#include "MainMenus.h"
#include "RecentFiles.h"
#include "core/Platform.h"
#include "editing/EditorState.h"
#include "view/MainWindowDesign.h"

#include <QMainWindow>
#include <QPointer>
#include <QRegion>

#include <array>
#include <map>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QLabel;
class QPushButton;
class QScrollBar;
class QTimer;

namespace arvenna {

class MapCheckWindow;
class RecoveryFolder;
class RecoveryKeeper;
class FittingLabel;
class HowToEditPage;
class MapWidget;
class OverviewWindow;
class PaletteWidget;
struct Preferences;
class PreferencesDialog;
class TribeChooser;

// The main window `MapEditor`: builds the designed controls, hands every
// event to the editor's logic, and shows what changed: what the document and
// the cursor announce through their signals, and what a handler's own action
// changed (the tools, the viewport).
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Dialogs go through `platform`; tests pass a scripted one.
    MainWindow(Platform& platform, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The window's Load: start-up. False when start-up failed and the program ends.
    bool start(const QString& programFolder);

    EditorState& state() { return state_; }
    QWidget* control(ControlId id) const { return controls_.at(id); }
    const MainMenus& menus() const { return *menus_; }
    QAction* zoomAction(int level) const { return menus_->zoomLevels[level - 1]; }
    QAction* zoomInAction() const { return menus_->zoomIn; }
    QAction* zoomOutAction() const { return menus_->zoomOut; }
    QMenu* recentMenu() const { return menus_->recent; }
    QLabel* hoverLabel() const { return hoverLabel_; }
    QLabel* toolLabel() const { return toolLabel_; }
    // What the tool in use does with which button.
    FittingLabel* hintLabel() const { return hintLabel_; }
    // The map's villages against the limit; per tribe in its tooltip.
    QLabel* villageCountLabel() const { return villageCountLabel_; }
    QLabel* brushLabel() const { return brushLabel_; }
    // Null until Help, How to Edit is first chosen.
    HowToEditPage* howToEditPage() const { return howTo_; }
    QAction* brushSizeAction(int index) const { return menus_->brushSizes[index]; }
    QAction* brushCrossAction() const { return menus_->brushCross; }
    QAction* generateAction() const { return menus_->generate; }
    QAction* undoAction() const { return menus_->undo; }
    QAction* redoAction() const { return menus_->redo; }
    QAction* toolAction(MapTool tool) const { return menus_->toolAction(tool); }
    QAction* overviewAction() const { return menus_->overview; }
    // Null until the overview is first shown.
    OverviewWindow* overviewWindow() const { return overview_; }
    // The chosen tool's name, for the status bar.
    QString toolName() const;
    MapWidget* mapWidget() const { return map_; }
    // Null until village mode is first turned on.
    TribeChooser* tribeChooser() const { return chooser_; }
    // Each tribe's village on its colour, by tribe number.
    const QImage& tribeSwatch(int tribe) const { return tribeSwatches_[tribe]; }
    QAction* checkAction() const { return menus_->check; }
    // Null until Map > Check is first chosen.
    MapCheckWindow* checkWindow() const { return checkWindow_; }

    // Shows every part of the state, as after start-up. Handlers show only
    // what changed.
    void showState();

    // Help, About: the about box, modal.
    void showAboutBox();
    // Help, How to Edit: a short page beside the window.
    void showHowToEdit();

    // Edit > Preferences, window-modal; OK keeps the choices and applies them.
    void showPreferences();
    // The Preferences dialog while it is up, else null.
    PreferencesDialog* preferencesDialog() const;

    // Opens a map named on the command line, dropped on the window or chosen
    // from the recent maps, as Open would. True when it was opened.
    bool openMapFile(const QString& path);

    // At start-up: offers the unsaved changes that editors no longer running
    // left in their recovery copies.
    void offerRecoveredMaps();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildControls();
    // The recovery copy, in the user's data folder.
    void startRecovery();
    void connectMenus();
    void connectFileMenu();
    void connectEditing();
    // What the document and the cursor announce.
    void connectDocument();
    void showTribeChooser();
    // Map > Check: lists the open map's problems; choosing one goes to its cell.
    void showMapCheck();
    void goToCell(QPoint cell);
    // The cells a command that works on "the selection when there is one"
    // works on; empty for the whole map.
    QRegion selectedCells() const { return state_.document.selection().region(); }
    // The Edit menu's selecting, cutting, copying, pasting, flipping and
    // turning, and Map > Crop to Selection (MainWindowSelection.cpp).
    void connectSelection();
    // Which of them may be chosen now.
    void showSelectionMenus();
    // The floating paste where it is now, and the menus and hint that follow it.
    void showFloating();
    // The map view: zoom menu, scroll bars and the blinking cursor frame.
    void connectViewport();
    void showViewport();
    void showHistory();
    // Menus and controls that work only on an open map.
    void showEditingEnabled();
    // The status labels, from the cursor cell, the map and the chosen entry.
    void showLabels();
    // What follows the pointer over the map: the brush outline and the hover text.
    void showHover();
    // The status bar's hint for the tool in use and the chosen entry.
    void showHint();
    // The View menu, panning and the village count (MainWindowView.cpp).
    void connectView();
    // The layers, the grid and the window's geometry of the last run.
    void restoreViewSettings();
    // The history budget, recovery interval, grid colour and shortcuts of
    // the preferences (MainWindowPreferences.cpp); at start the zoom too.
    void applyPreferences(const Preferences& preferences);
    void applyStartPreferences();
    void storeWindowGeometry() const;
    void showVillageCount();
    // Moves a tool window to `wanted`, or as near as keeps it on the screen.
    void placeOnScreen(QWidget* window, QPoint wanted) const;
    // The tools and choices a handler may have changed: the Tools and Brush
    // menus, the palette mark, the village button and the tribe chooser, and
    // the labels that name the chosen entry (MainWindowTools.cpp).
    void showTools();
    void showBrushMenu();
    void connectBrushMenu();
    void connectTools();
    void showOverview(bool shown);
    std::vector<struct ControlPlacement> controlPlacements() const;
    void applyLayoutAnchors();
    void placeScrollCorner();
    void buildStatusBar();
    void showRecentMenu();
    void openRecentMap(const QString& path);
    // The map that is open now heads the recent maps once its file exists.
    void rememberMapFile();
    void showTitle();
    // The part of the map's container that the scroll bars leave to the map.
    QSize mapViewSize() const;
    // Zoom keys: a step in (positive) or out, keeping the middle of the view.
    void zoomStep(int steps);

    Platform& platform_;
    EditorState state_;
    // The recovery copy of the open map; after the state, which it reads.
    std::unique_ptr<RecoveryFolder> recoveryFolder_;
    std::unique_ptr<RecoveryKeeper> recovery_;

    std::map<ControlId, QWidget*> controls_;
    QWidget* client_ = nullptr;
    std::array<FittingLabel*, 4> labels_{};
    QLabel* hoverLabel_ = nullptr;
    QLabel* toolLabel_ = nullptr;
    FittingLabel* hintLabel_ = nullptr;
    QLabel* villageCountLabel_ = nullptr;
    QPointF panUnspent_;
    std::array<QImage, TribeCount + 1> tribeSwatches_;  // by tribe; the chooser's and the village button's pictures
    int buttonTribe_ = 0;  // the tribe the village button shows  // the part of a cell a pan has not yet scrolled
    QLabel* brushLabel_ = nullptr;
    HowToEditPage* howTo_ = nullptr;
    RecentFiles recent_;
    PaletteWidget* terrains_ = nullptr;
    QPushButton* cmdIndian_ = nullptr;
    MapWidget* map_ = nullptr;
    QScrollBar* hScroll_ = nullptr;
    QScrollBar* vScroll_ = nullptr;
    QWidget* scrollCorner_ = nullptr;  // covers the map where the scroll bars meet
    QTimer* blink_ = nullptr;
    TribeChooser* chooser_ = nullptr;
    MapCheckWindow* checkWindow_ = nullptr;
    bool clipboardHasCells_ = false;  // Paste has cells of this program to paste
    bool ending_ = false;  // Exit has ended the program: closing asks nothing more

    MainMenus* menus_ = nullptr;
    OverviewWindow* overview_ = nullptr;
    QPointer<PreferencesDialog> preferences_;
};

}  // namespace arvenna

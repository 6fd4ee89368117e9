#pragma once

#include "RecentFiles.h"
#include "core/Platform.h"
#include "editing/EditorState.h"
#include "view/MainWindowDesign.h"

#include <QMainWindow>

#include <array>
#include <map>
#include <vector>

class QAction;
class QMenu;
class QLabel;
class QPushButton;
class QScrollBar;
class QTimer;

namespace arvenna {

class MapCheckWindow;
class FittingLabel;
class HowToEditPage;
class MapWidget;
class OverviewWindow;
class PaletteWidget;
class TribeChooser;

// The main window `MapEditor`: builds the designed controls and menus, hands
// every event to the editor's logic and shows the resulting state.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Dialogs go through `platform`; tests pass a scripted one.
    MainWindow(Platform& platform, QWidget* parent = nullptr);

    // The window's Load: start-up. False when start-up failed and the program ends.
    bool start(const QString& programFolder);

    EditorState& state() { return state_; }
    QWidget* control(ControlId id) const { return controls_.at(id); }
    QAction* zoomAction(int level) const { return zoomActions_[level - 1]; }
    QAction* zoomInAction() const { return mnuZoomIn_; }
    QAction* zoomOutAction() const { return mnuZoomOut_; }
    QMenu* recentMenu() const { return mnuRecent_; }
    QLabel* hoverLabel() const { return hoverLabel_; }
    QLabel* toolLabel() const { return toolLabel_; }
    // Null until Help, How to Edit is first chosen.
    HowToEditPage* howToEditPage() const { return howTo_; }
    QAction* brushSizeAction(int index) const { return brushSizeActions_[index]; }
    QAction* brushCrossAction() const { return brushCross_; }
    QAction* generateAction() const { return mnuGenerate_; }
    QAction* undoAction() const { return mnuUndo_; }
    QAction* redoAction() const { return mnuRedo_; }
    QAction* toolAction(MapTool tool) const { return toolActions_[static_cast<std::size_t>(tool)]; }
    QAction* overviewAction() const { return mnuOverview_; }
    // Null until the overview is first shown.
    OverviewWindow* overviewWindow() const { return overview_; }
    // The chosen tool's name, for the status bar.
    QString toolName() const;
    MapWidget* mapWidget() const { return map_; }
    // Null until village mode is first turned on.
    TribeChooser* tribeChooser() const { return chooser_; }
    QAction* checkAction() const { return mnuCheck_; }
    // Null until Map > Check is first chosen.
    MapCheckWindow* checkWindow() const { return checkWindow_; }

    // Shows the state's controls: captions, check marks, enabled states,
    // the map surface and the cells to redraw.
    void showState();

    // Help, About: the about box, modal.
    void showAboutBox();
    // Help, How to Edit: a short page beside the window.
    void showHowToEdit();

    // Opens a map named on the command line, dropped on the window or chosen
    // from the recent maps, as Open would. True when it was opened.
    bool openMapFile(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void connectFileMenu();
    void connectEditing();
    void showTribeChooser();
    // Map > Check: lists the open map's problems; choosing one goes to its cell.
    void showMapCheck();
    void goToCell(QPoint cell);
    // The map view: zoom menu, scroll bars and the blinking cursor frame.
    void connectViewport();
    void showViewport();
    void showHistory();
    // What follows the pointer over the map: the brush outline and the hover text.
    void showHover();
    // The Tools menu and the overview (MainWindowTools.cpp).
    void buildToolsMenu();
    void buildViewMenu();
    void connectTools();
    void showTools();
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

    std::map<ControlId, QWidget*> controls_;
    QWidget* client_ = nullptr;
    std::array<FittingLabel*, 4> labels_{};
    QLabel* hoverLabel_ = nullptr;
    QLabel* toolLabel_ = nullptr;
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
    int shownLabelRefreshes_ = -1;
    bool ending_ = false;  // Exit has ended the program: closing asks nothing more

    QAction* mnuNew_ = nullptr;
    QAction* mnuOpen_ = nullptr;
    QMenu* mnuRecent_ = nullptr;
    QAction* mnuGenerate_ = nullptr;
    QAction* mnuSave_ = nullptr;
    QAction* mnuSaveAs_ = nullptr;
    QAction* mnuExit_ = nullptr;
    QAction* mnuUndo_ = nullptr;
    QAction* mnuRedo_ = nullptr;
    QMenu* mnuZoom_ = nullptr;
    QMenu* mnuBrush_ = nullptr;
    std::array<QAction*, 4> zoomActions_{};
    QAction* mnuZoomIn_ = nullptr;
    QAction* mnuZoomOut_ = nullptr;
    std::array<QAction*, 3> brushSizeActions_{};
    QAction* brushCross_ = nullptr;
    QMenu* mnuMap_ = nullptr;
    QAction* mnuCheck_ = nullptr;
    QAction* mnuAbout_ = nullptr;
    QAction* mnuHowToEdit_ = nullptr;
    QMenu* mnuTools_ = nullptr;
    std::array<QAction*, 5> toolActions_{};  // by MapTool
    QAction* mnuOverview_ = nullptr;
    OverviewWindow* overview_ = nullptr;
};

}  // namespace arvenna

#pragma once

#include "core/EditorState.h"
#include "core/MainWindowDesign.h"
#include "core/Platform.h"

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

class MapWidget;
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
    QAction* brushSizeAction(int index) const { return brushSizeActions_[index]; }
    QAction* brushCrossAction() const { return brushCross_; }
    QAction* undoAction() const { return mnuUndo_; }
    QAction* redoAction() const { return mnuRedo_; }
    MapWidget* mapWidget() const { return map_; }
    // Null until village mode is first turned on.
    TribeChooser* tribeChooser() const { return chooser_; }

    // Shows the state's controls: captions, check marks, enabled states,
    // the map surface and the cells to redraw.
    void showState();

    // Help, About: the about box, modal.
    void showAboutBox();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void connectFileMenu();
    void connectEditing();
    void showTribeChooser();
    // The map view: zoom menu, scroll bars and the blinking cursor frame.
    void connectViewport();
    void showViewport();
    void showHistory();
    std::vector<struct ControlPlacement> controlPlacements() const;
    void applyLayoutAnchors();

    Platform& platform_;
    EditorState state_;

    std::map<ControlId, QWidget*> controls_;
    QWidget* client_ = nullptr;
    std::array<QLabel*, 4> labels_{};
    PaletteWidget* terrains_ = nullptr;
    QPushButton* cmdIndian_ = nullptr;
    MapWidget* map_ = nullptr;
    QScrollBar* hScroll_ = nullptr;
    QScrollBar* vScroll_ = nullptr;
    QTimer* blink_ = nullptr;
    TribeChooser* chooser_ = nullptr;
    int shownLabelRefreshes_ = -1;
    bool ending_ = false;  // Exit has ended the program: closing asks nothing more

    QAction* mnuNew_ = nullptr;
    QAction* mnuOpen_ = nullptr;
    QAction* mnuSave_ = nullptr;
    QAction* mnuSaveAs_ = nullptr;
    QAction* mnuExit_ = nullptr;
    QAction* mnuUndo_ = nullptr;
    QAction* mnuRedo_ = nullptr;
    QMenu* mnuZoom_ = nullptr;
    QMenu* mnuBrush_ = nullptr;
    std::array<QAction*, 4> zoomActions_{};
    std::array<QAction*, 3> brushSizeActions_{};
    QAction* brushCross_ = nullptr;
    QAction* mnuAbout_ = nullptr;
};

}  // namespace arvenna

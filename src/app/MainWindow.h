#pragma once

#include "QtPlatform.h"
#include "core/EditorState.h"
#include "core/MainWindowDesign.h"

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

// The main window `MapEditor`: builds the designed controls and menus, hands
// every event to the editor's logic and shows the resulting state.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(QtPlatform& platform, QWidget* parent = nullptr);

    // The window's Load: start-up. False when start-up failed and the program ends.
    bool start(const QString& programFolder);

    EditorState& state() { return state_; }
    QWidget* control(ControlId id) const { return controls_.at(id); }
    QAction* zoomAction(int level) const { return zoomActions_[level - 1]; }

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
    // The map view: zoom menu, scroll bars and the blinking cursor frame.
    void connectViewport();
    void showViewport();
    std::vector<struct ControlPlacement> controlPlacements() const;
    void applyLayoutAnchors();

    QtPlatform& platform_;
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

    QAction* mnuNew_ = nullptr;
    QAction* mnuOpen_ = nullptr;
    QAction* mnuSave_ = nullptr;
    QAction* mnuSaveAs_ = nullptr;
    QAction* mnuExit_ = nullptr;
    QMenu* mnuZoom_ = nullptr;
    QMenu* mnuBrush_ = nullptr;
    std::array<QAction*, 4> zoomActions_{};
    std::array<QAction*, 3> brushSizeActions_{};
    QAction* brushCross_ = nullptr;
    QAction* mnuAbout_ = nullptr;
};

}  // namespace arvenna

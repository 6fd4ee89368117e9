#pragma once

#include "core/CellSymmetry.h"
#include "editing/MapTool.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <map>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace arvenna {

// The main window's menu bar: every menu and action, with its caption and
// shortcuts, built in one place. Each action has an object name of its own
// ("file.new", "tools.fill", ...) and is listed in actions(), in menu order,
// so that a list of every shortcut can be made from it. The window connects
// the actions to its handlers.
class MainMenus : public QObject {
    Q_OBJECT
public:
    static constexpr int ToolCount = 7;            // by MapTool
    static constexpr int BrushSizeItemCount = 15;  // sizes 1..15
    static constexpr int ScatterItemCount = 10;    // 100 %, 90 %, ..., 10 %
    static constexpr int SymmetryItemCount = 6;    // by Symmetry

    MainMenus(QMenuBar* bar, QObject* owner);

    // Every action of the menus, in menu order; the recent maps' entries,
    // which come and go, are not among them.
    const std::vector<QAction*>& actions() const { return actions_; }

    // What an action of actions() was built with: where it stands in the
    // menus ("Brush > Size > 9") and its shortcuts before any preference.
    struct ActionOrigin {
        QString place;
        QList<QKeySequence> shortcuts;
    };
    const ActionOrigin& origin(const QAction* action) const { return origins_.at(action); }

    QMenu* file = nullptr;
    QAction* newMap = nullptr;
    QAction* open = nullptr;
    QMenu* recent = nullptr;
    QAction* generate = nullptr;
    QAction* save = nullptr;
    QAction* saveAs = nullptr;
    QAction* exportImage = nullptr;
    QAction* exit = nullptr;

    QMenu* edit = nullptr;
    QAction* undo = nullptr;
    QAction* redo = nullptr;
    QAction* cut = nullptr;
    QAction* copy = nullptr;
    QAction* paste = nullptr;
    QAction* deleteCells = nullptr;
    QAction* selectAll = nullptr;
    QAction* selectNone = nullptr;
    QAction* invertSelection = nullptr;
    QAction* selectSame = nullptr;
    // On the floating paste while there is one, else on the selection in place.
    QAction* flipHorizontal = nullptr;
    QAction* flipVertical = nullptr;
    QAction* rotateClockwise = nullptr;
    QAction* rotateAnticlockwise = nullptr;
    QAction* preferences = nullptr;

    QMenu* zoom = nullptr;
    std::array<QAction*, 4> zoomLevels{};  // level 1..4 at index level - 1
    QAction* zoomIn = nullptr;
    QAction* zoomOut = nullptr;

    QMenu* brush = nullptr;
    std::array<QAction*, 3> brushSizes{};  // 1x1, 3x3, 5x5
    QAction* brushCross = nullptr;
    QAction* brushSquare = nullptr;
    QAction* brushRound = nullptr;
    QAction* brushBigger = nullptr;
    QAction* brushSmaller = nullptr;
    QMenu* brushSize = nullptr;
    std::array<QAction*, BrushSizeItemCount> brushSizeItems{};  // size n at index n - 1
    QMenu* scatter = nullptr;
    std::array<QAction*, ScatterItemCount> scatterItems{};  // in menu order; data() holds the percent
    QMenu* symmetry = nullptr;
    std::array<QAction*, SymmetryItemCount> symmetryItems{};  // by Symmetry
    QAction* copiesTakeNextTribe = nullptr;

    QMenu* tools = nullptr;
    std::array<QAction*, ToolCount> toolActions{};  // by MapTool
    QAction* fillGroundOnly = nullptr;

    QMenu* map = nullptr;
    QAction* resize = nullptr;
    QAction* offset = nullptr;
    QAction* replace = nullptr;
    QAction* cropToSelection = nullptr;
    QAction* check = nullptr;

    QMenu* view = nullptr;
    QAction* overview = nullptr;
    QAction* showGrid = nullptr;
    QAction* showForests = nullptr;
    QAction* showRelief = nullptr;
    QAction* showRivers = nullptr;
    QAction* showVillages = nullptr;

    QMenu* help = nullptr;
    QAction* howToEdit = nullptr;
    QAction* about = nullptr;

    QAction* toolAction(MapTool tool) const { return toolActions[static_cast<std::size_t>(tool)]; }
    QAction* symmetryAction(Symmetry s) const { return symmetryItems[static_cast<std::size_t>(s)]; }

    // The Edit menu's captions name the step they take: "&Undo Paint".
    static QString UndoCaption(const QString& stepName);
    static QString RedoCaption(const QString& stepName);

private:
    // Adds an action named `name` to `menu` and to actions().
    QAction* add(QMenu* menu, const char* name, const QString& caption, const QList<QKeySequence>& shortcuts = {},
                 bool checkable = false);
    QAction* add(QMenu* menu, const QString& name, const QString& caption, const QList<QKeySequence>& shortcuts = {},
                 bool checkable = false);

    void buildFileMenu(QMenuBar* bar);
    void buildEditMenu(QMenuBar* bar);
    void buildZoomMenu(QMenuBar* bar);
    void buildBrushMenu(QMenuBar* bar);
    void buildBrushSizeMenu();
    void buildScatterMenu();
    void buildSymmetryMenu();
    void buildToolsMenu(QMenuBar* bar);
    void buildMapMenu(QMenuBar* bar);
    void buildViewMenu(QMenuBar* bar);
    void buildHelpMenu(QMenuBar* bar);

    std::vector<QAction*> actions_;
    std::map<const QAction*, ActionOrigin> origins_;
};

}  // namespace arvenna

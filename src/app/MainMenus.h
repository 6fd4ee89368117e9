#pragma once

#include "editing/MapTool.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

#include <array>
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
    static constexpr int ToolCount = 5;  // by MapTool

    MainMenus(QMenuBar* bar, QObject* owner);

    // Every action of the menus, in menu order; the recent maps' entries,
    // which come and go, are not among them.
    const std::vector<QAction*>& actions() const { return actions_; }

    QMenu* file = nullptr;
    QAction* newMap = nullptr;
    QAction* open = nullptr;
    QMenu* recent = nullptr;
    QAction* generate = nullptr;
    QAction* save = nullptr;
    QAction* saveAs = nullptr;
    QAction* exit = nullptr;

    QMenu* edit = nullptr;
    QAction* undo = nullptr;
    QAction* redo = nullptr;

    QMenu* zoom = nullptr;
    std::array<QAction*, 4> zoomLevels{};  // level 1..4 at index level - 1
    QAction* zoomIn = nullptr;
    QAction* zoomOut = nullptr;

    QMenu* brush = nullptr;
    std::array<QAction*, 3> brushSizes{};
    QAction* brushCross = nullptr;

    QMenu* tools = nullptr;
    std::array<QAction*, ToolCount> toolActions{};  // by MapTool

    QMenu* map = nullptr;
    QAction* resize = nullptr;
    QAction* offset = nullptr;
    QAction* replace = nullptr;
    QAction* check = nullptr;

    QMenu* view = nullptr;
    QAction* overview = nullptr;

    QMenu* help = nullptr;
    QAction* howToEdit = nullptr;
    QAction* about = nullptr;

    QAction* toolAction(MapTool tool) const { return toolActions[static_cast<std::size_t>(tool)]; }

    // The Edit menu's captions name the step they take: "&Undo Paint".
    static QString UndoCaption(const QString& stepName);
    static QString RedoCaption(const QString& stepName);

private:
    // Adds an action named `name` to `menu` and to actions().
    QAction* add(QMenu* menu, const char* name, const QString& caption, const QList<QKeySequence>& shortcuts = {},
                 bool checkable = false);

    void buildFileMenu(QMenuBar* bar);
    void buildEditMenu(QMenuBar* bar);
    void buildZoomMenu(QMenuBar* bar);
    void buildBrushMenu(QMenuBar* bar);
    void buildToolsMenu(QMenuBar* bar);
    void buildMapMenu(QMenuBar* bar);
    void buildViewMenu(QMenuBar* bar);
    void buildHelpMenu(QMenuBar* bar);

    std::vector<QAction*> actions_;
};

}  // namespace arvenna

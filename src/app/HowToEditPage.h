#pragma once

#include <QDialog>

class QMenuBar;

namespace arvenna {

// Help, How to Edit: painting, the tools, villages, the cursor, the view and
// the river and relief rule, then every menu item with its keys, read from
// the menu bar when the page opens so that it names the shortcuts in use.
// It is not modal, so it can stay open beside the map while one tries it out.
class HowToEditPage : public QDialog {
    Q_OBJECT
public:
    HowToEditPage(const QMenuBar* menus, QWidget* owner);

    // The page's guide, one paragraph a line, before the menus.
    static QStringList lines();
    // "File > Save: Ctrl+S" for every item of `menus` (submenus included).
    static QStringList menuLines(const QMenuBar* menus);
};

}  // namespace arvenna

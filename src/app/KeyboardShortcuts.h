#pragma once

#include "Preferences.h"

#include <QKeySequence>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

namespace arvenna {

class MainMenus;

// One action on the Keyboard Shortcuts page.
struct ShortcutRow {
    QString name;   // the action's object name, which the settings keep
    QString place;  // "File > Save As"
    QList<QKeySequence> defaults;
    QList<QKeySequence> keys;  // as they are now
};

// Every action of the menus, in menu order, with its shortcuts after `changes`.
std::vector<ShortcutRow> ShortcutRows(const MainMenus& menus, const ShortcutChanges& changes);

// The row other than `row` that already has `key` among its shortcuts; none
// when no other has it (or the key is empty).
std::optional<std::size_t> ShortcutOwner(const std::vector<ShortcutRow>& rows, std::size_t row,
                                         const QKeySequence& key);

// The rows whose shortcuts differ from their defaults.
ShortcutChanges ChangedShortcuts(const std::vector<ShortcutRow>& rows);

// Gives every action of the menus its default shortcuts, or those of
// `changes` that name it.
void ApplyShortcuts(const MainMenus& menus, const ShortcutChanges& changes);

}  // namespace arvenna

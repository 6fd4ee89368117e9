/*
 * Builds the shortcut table from the menus' actions, finds clashes, extracts the rows that differ
 * from their defaults and applies a saved set of changes to the actions. Actions are matched to
 * changes by object name; any action a change does not name gets the shortcuts recorded in its
 * origin.
 */
#include "KeyboardShortcuts.h"

#include "MainMenus.h"

#include <QAction>

namespace arvenna {

std::vector<ShortcutRow> ShortcutRows(const MainMenus& menus, const ShortcutChanges& changes)
{
    std::vector<ShortcutRow> rows;
    for (const QAction* action : menus.actions()) {
        const MainMenus::ActionOrigin& origin = menus.origin(action);
        const auto changed = changes.find(action->objectName());
        rows.push_back({action->objectName(), origin.place, origin.shortcuts,
                        changed != changes.end() ? changed->second : origin.shortcuts});
    }
    return rows;
}

// Scans every other row in order and returns the first that holds the key; an empty key never
// clashes.
std::optional<std::size_t> ShortcutOwner(const std::vector<ShortcutRow>& rows, std::size_t row, const QKeySequence& key)
{
    if (key.isEmpty())
        return std::nullopt;
    for (std::size_t other = 0; other < rows.size(); ++other) {
        if (other != row && rows[other].keys.contains(key))
            return other;
    }
    return std::nullopt;
}

ShortcutChanges ChangedShortcuts(const std::vector<ShortcutRow>& rows)
{
    ShortcutChanges changes;
    for (const ShortcutRow& row : rows) {
        // A row set back to its defaults drops out, so only real changes are stored.
        if (row.keys != row.defaults)
            changes[row.name] = row.keys;
    }
    return changes;
}

void ApplyShortcuts(const MainMenus& menus, const ShortcutChanges& changes)
{
    for (QAction* action : menus.actions()) {
        const auto changed = changes.find(action->objectName());
        // Actions not named in `changes` are reset to their origin shortcuts, so an earlier change
        // is undone.
        action->setShortcuts(changed != changes.end() ? changed->second : menus.origin(action).shortcuts);
    }
}

}  // namespace arvenna

/*
 * Keeps the recent-maps list in memory and writes the whole list back under one settings key after
 * each change. The constructor skips empty, repeated and surplus stored entries, keeping the first
 * MostEntries; add puts the absolute path in front and trims the tail; remove writes back only
 * when it took something out.
 */
#include "RecentFiles.h"

#include <QFileInfo>
#include <QSettings>

namespace arvenna {

namespace {

const QString SettingsKey = QStringLiteral("recentMaps");

// The list with `path` in front, each map once, at most `most` entries.
QStringList WithNewest(QStringList paths, const QString& path, int most)
{
    paths.removeAll(path);
    paths.prepend(path);
    while (paths.size() > most)
        paths.removeLast();
    return paths;
}

}  // namespace

RecentFiles::RecentFiles()
{
    const QStringList stored = QSettings().value(SettingsKey).toStringList();
    for (const QString& path : stored) {
        if (!path.isEmpty() && !paths_.contains(path) && paths_.size() < MostEntries)
            paths_ << path;
    }
}

void RecentFiles::add(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // A path already in front leaves the list and the settings untouched.
    if (!paths_.isEmpty() && paths_.constFirst() == absolute)
        return;
    paths_ = WithNewest(paths_, absolute, MostEntries);
    store();
}

void RecentFiles::remove(const QString& path)
{
    if (paths_.removeAll(path) > 0)
        store();
}

void RecentFiles::store() const
{
    QSettings().setValue(SettingsKey, paths_);
}

}  // namespace arvenna

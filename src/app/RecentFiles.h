#pragma once

#include <QStringList>

namespace arvenna {

// The maps opened or saved last, newest first, kept between runs in the
// program's settings.
class RecentFiles {
public:
    static constexpr int MostEntries = 8;

    // Reads the list from the settings.
    RecentFiles();

    const QStringList& paths() const { return paths_; }

    // `path` becomes the newest entry; the oldest beyond eight falls off.
    void add(const QString& path);
    void remove(const QString& path);

private:
    void store() const;

    QStringList paths_;
};

}  // namespace arvenna

#pragma once

#include <QString>

namespace arvenna {

// The main window's title for the open map, with Qt's "[*]" mark where the
// window shows that the map has unsaved changes.
struct WindowTitle {
    QString title;
    QString filePath;  // the window's file, empty for none
};

WindowTitle TitleOfMap(bool mapOpen, const QString& filePath, bool readOnly);

}  // namespace arvenna

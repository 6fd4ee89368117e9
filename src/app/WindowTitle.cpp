/*
 * Builds the main window's title: the program caption alone when no map is open. Otherwise it is
 * the file name, the "[*]" mark, an optional read-only note, " - " and the caption, returned
 * together with the map's path.
 */
#include "WindowTitle.h"

#include "view/MainWindowDesign.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace arvenna {

WindowTitle TitleOfMap(bool mapOpen, const QString& filePath, bool readOnly)
{
    const QString program = DesignText(MainWindowCaption);
    if (!mapOpen)
        return {program, {}};
    const QString name =
        filePath.isEmpty() ? QCoreApplication::translate("WindowTitle", "Untitled") : QFileInfo(filePath).fileName();
    const QString note = readOnly ? QCoreApplication::translate("WindowTitle", " (read-only)") : QString();
    return {QStringLiteral("%1[*]%2 - %3").arg(name, note, program), filePath};
}

}  // namespace arvenna

// Opening a map from outside the Open dialog, the recent maps, and the
// window's title for the open map.
#include "MainWindow.h"

#include "WindowTitle.h"
#include "commands/FileCommands.h"

#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

namespace arvenna {

namespace {

// The first map file among the dropped files, or nothing.
QString DroppedMapFile(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return {};
    for (const QUrl& url : data->urls()) {
        const QString path = url.toLocalFile();
        if (!path.isEmpty() && path.endsWith(MapFileExtension, Qt::CaseInsensitive))
            return path;
    }
    return {};
}

}  // namespace

bool MainWindow::openMapFile(const QString& path)
{
    const bool opened = OpenNamedMapFile(state_, platform_, path);
    rememberMapFile();
    return opened;
}

void MainWindow::openRecentMap(const QString& path)
{
    if (!platform_.fileExists(path)) {
        recent_.remove(path);
        platform_.showMessage(QCoreApplication::translate(
                                  "MainWindow", "The file %1 no longer exists. It is removed from the recent maps.")
                                  .arg(QDir::toNativeSeparators(path)),
                              MapNotOpenedTitle(), MessageButtons::Ok, MessageIcon::None);
        menus_->recent->setEnabled(!recent_.paths().isEmpty());
        return;
    }
    openMapFile(path);
}

void MainWindow::showRecentMenu()
{
    menus_->recent->clear();
    int number = 0;
    for (const QString& path : recent_.paths()) {
        ++number;
        // A "&" of the name is shown, not taken for a shortcut mark.
        QString shown = QDir::toNativeSeparators(path);
        shown.replace(u'&', QStringLiteral("&&"));
        QAction* entry = menus_->recent->addAction(QStringLiteral("&%1 %2").arg(number).arg(shown));
        connect(entry, &QAction::triggered, this, [this, path] { openRecentMap(path); });
    }
}

void MainWindow::rememberMapFile()
{
    if (!state_.document.filePath().isEmpty() && platform_.fileExists(state_.document.filePath()))
        recent_.add(state_.document.filePath());
    menus_->recent->setEnabled(!recent_.paths().isEmpty());
}

void MainWindow::showTitle()
{
    const bool mapOpen = !state_.document.empty();
    const WindowTitle title = TitleOfMap(mapOpen, state_.document.filePath(), state_.document.readOnly());
    setWindowTitle(title.title);
    setWindowFilePath(title.filePath);
    setWindowModified(mapOpen && state_.document.dirty());
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DroppedMapFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QString path = DroppedMapFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // The drop ends before the unsaved-map question can stand in its way.
    QTimer::singleShot(0, this, [this, path] { openMapFile(path); });
}

}  // namespace arvenna

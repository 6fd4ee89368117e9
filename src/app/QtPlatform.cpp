#include "QtPlatform.h"

#include "FileDialog.h"
#include "GenerateMapDialog.h"
#include "NewMapDialog.h"
#include "core/FileAttributes.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QStatusBar>

#include <utility>

namespace arvenna {

namespace {

// Long enough to be read, short enough not to stand for the state of the map.
constexpr int StatusNoteMs = 6000;

}  // namespace

MessageReply QtPlatform::showMessage(const QString& text, const QString& title, MessageButtons buttons,
                                     MessageIcon icon)
{
    QMessageBox box(owner_);
    box.setWindowTitle(title);
    box.setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    switch (icon) {
    case MessageIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MessageIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MessageIcon::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    switch (buttons) {
    case MessageButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MessageReply::Yes;
    case QMessageBox::No:
        return MessageReply::No;
    case QMessageBox::Cancel:
        return MessageReply::Cancel;
    default:
        // A box closed by its title bar answers as its last button would.
        return buttons == MessageButtons::Ok      ? MessageReply::Ok
               : buttons == MessageButtons::YesNo ? MessageReply::No
                                                  : MessageReply::Cancel;
    }
}

FileDialogResult QtPlatform::showFileDialog(const FileDialogRequest& request)
{
    FileDialog dialog(request, owner_);
    if (!lastFolder_.isEmpty())
        dialog.setDirectory(lastFolder_);
    const FileDialogResult result = dialog.run();
    if (!result.cancelled)
        lastFolder_ = QFileInfo(result.path).absolutePath();
    return result;
}

bool QtPlatform::runOwningMessages(QDialog& dialog)
{
    // The dialog's own messages stand over it.
    QWidget* const owner = std::exchange(owner_, &dialog);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    owner_ = owner;
    return accepted;
}

std::optional<MapSizeTexts> QtPlatform::askMapSize(const MapSizeJudge& accept)
{
    NewMapDialog dialog(accept, owner_);
    if (!runOwningMessages(dialog))
        return std::nullopt;
    return dialog.texts();
}

void QtPlatform::showStatus(const QString& text)
{
    if (statusBar_)
        statusBar_->showMessage(text, StatusNoteMs);
}

std::optional<GenerateChoices> QtPlatform::askGenerateChoices(const MapSizeJudge& accept)
{
    GenerateMapDialog dialog(accept, tribeNames_, owner_);
    if (!runOwningMessages(dialog))
        return std::nullopt;
    return dialog.choices();
}

bool QtPlatform::fileExists(const QString& path)
{
    return QFileInfo(path).isFile();
}

std::optional<bool> QtPlatform::isReadOnly(const QString& path)
{
    return FileIsReadOnly(path);
}

void QtPlatform::endProgram(int status)
{
    endStatus_ = status;
    QCoreApplication::exit(status);
}

}  // namespace arvenna

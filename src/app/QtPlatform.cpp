#include "QtPlatform.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace arvenna {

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
        return buttons == MessageButtons::Ok ? MessageReply::Ok
               : buttons == MessageButtons::YesNo ? MessageReply::No
                                                  : MessageReply::Cancel;
    }
}

FileDialogResult QtPlatform::showFileDialog(const FileDialogRequest& request)
{
    QFileDialog dialog(owner_, request.title);
    dialog.setNameFilter(QStringLiteral("%1 (%2)").arg(request.filterLabel, request.filterPattern));
    dialog.setDefaultSuffix(request.defaultExtension.startsWith(u'.') ? request.defaultExtension.mid(1)
                                                                      : request.defaultExtension);
    if (request.mode == FileDialogMode::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(request.promptToCreate ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    }
    FileDialogResult result;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return result;
    result.cancelled = false;
    result.path = dialog.selectedFiles().constFirst();
    return result;
}

MapSizeTexts QtPlatform::askMapSize(const MapSizeJudge&)
{
    return {};
}

bool QtPlatform::fileExists(const QString& path)
{
    return QFileInfo(path).isFile();
}

std::optional<bool> QtPlatform::isReadOnly(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    // Read-only means the owner may not write it, or this user may not.
    return !info.permission(QFileDevice::WriteOwner) || !info.isWritable();
}

void QtPlatform::endProgram(int status)
{
    endRequested_ = true;
    endStatus_ = status;
    QCoreApplication::exit(status);
}

}  // namespace arvenna

#include "QtPlatform.h"

#include "FileDialog.h"
#include "GenerateMapDialog.h"
#include "NewMapDialog.h"
#include "core/FileAttributes.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <utility>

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
    FileDialog dialog(request, owner_);
    if (!lastFolder_.isEmpty())
        dialog.setDirectory(lastFolder_);
    const FileDialogResult result = dialog.run();
    if (!result.cancelled)
        lastFolder_ = QFileInfo(result.path).absolutePath();
    return result;
}

MapSizeTexts QtPlatform::askMapSize(const MapSizeJudge& accept)
{
    NewMapDialog dialog(accept, owner_);
    // The dialog's own messages stand over it.
    QWidget* const owner = std::exchange(owner_, &dialog);
    dialog.exec();
    owner_ = owner;
    return dialog.texts();
}

std::optional<GenerateChoices> QtPlatform::askGenerateChoices(const MapSizeJudge& accept)
{
    GenerateMapDialog dialog(accept, owner_);
    // The dialog's own messages stand over it.
    QWidget* const owner = std::exchange(owner_, &dialog);
    const bool generate = dialog.exec() == QDialog::Accepted;
    owner_ = owner;
    if (!generate)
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

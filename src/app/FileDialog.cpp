/*
 * Wraps the toolkit's non-native file dialog for opening and saving. It sets one name filter and a
 * default suffix, and can add a read-only box. When opening, it can ask before a file that does
 * not exist is accepted. run() shows it modally and packs the outcome into a FileDialogResult.
 */
#include "FileDialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>

namespace arvenna {

FileDialog::FileDialog(const FileDialogRequest& request, QWidget* parent)
    : QFileDialog(parent, request.title),
      promptToCreate_(request.mode == FileDialogMode::Open && request.promptToCreate)
{
    // The toolkit's own dialog, so that the read-only box can join it.
    setOption(QFileDialog::DontUseNativeDialog);
    setNameFilter(QStringLiteral("%1 (%2)").arg(request.filterLabel, request.filterPattern));
    // The type box names the filter by its label alone.
    setOption(QFileDialog::HideNameFilterDetails);
    QString suffix = request.defaultExtension;
    // A leading dot is dropped, as ".xyz" becomes "xyz", before it is used as the default suffix.
    if (suffix.startsWith(u'.'))
        suffix.remove(0, 1);
    setDefaultSuffix(suffix);

    if (request.mode == FileDialogMode::Open) {
        setAcceptMode(QFileDialog::AcceptOpen);
        // With the prompt, AnyFile lets a name that does not exist be chosen, so accept() can ask
        // about it.
        setFileMode(request.promptToCreate ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    } else {
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    }

    if (request.mode == FileDialogMode::Open && request.showReadOnlyBox) {
        readOnlyBox_ = new QCheckBox(QCoreApplication::translate("FileDialog", "Open as &read-only"), this);
        // The box becomes a new row across all columns only when the layout is a grid; otherwise
        // it is a child with no place in the layout.
        if (auto* grid = qobject_cast<QGridLayout*>(layout()))
            grid->addWidget(readOnlyBox_, grid->rowCount(), 0, 1, grid->columnCount());
    }
}

FileDialogResult FileDialog::run()
{
    FileDialogResult result;
    // Cancelling, or accepting with no file, returns the result as default-built.
    if (exec() != QDialog::Accepted || selectedFiles().isEmpty())
        return result;
    result.cancelled = false;
    result.path = selectedFiles().constFirst();
    // False when there is no read-only box.
    result.readOnlyChecked = readOnlyBox_ && readOnlyBox_->isChecked();
    return result;
}

void FileDialog::accept()
{
    const QStringList files = selectedFiles();
    if (promptToCreate_ && !files.isEmpty() && !QFileInfo::exists(files.constFirst())) {
        const QString question =
            QCoreApplication::translate("FileDialog", "%1\nThis file does not exist.\nDo you want to create the file?")
                .arg(QDir::toNativeSeparators(files.constFirst()));
        // Declining keeps the dialog open for another choice.
        if (QMessageBox::question(this, windowTitle(), question) != QMessageBox::Yes)
            return;
    }
    QFileDialog::accept();
}

}  // namespace arvenna

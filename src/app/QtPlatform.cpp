/*
 * Implements the Platform interface with Qt widgets: message and choice boxes, the file dialog,
 * the map dialogs, a progress window and file checks. owner_ is the parent of every box and dialog
 * opened here; runOwningMessages points owner_ at a running map dialog so messages raised
 * meanwhile sit over that dialog, and puts the old owner back once exec returns. The file dialog
 * reopens in the folder of the last chosen file, kept in lastFolder_. endProgram records its
 * status for endStatus() before asking the event loop to exit.
 */
#include "QtPlatform.h"

#include "ExportImageDialog.h"
#include "FileDialog.h"
#include "GenerateMapDialog.h"
#include "NewMapDialog.h"
#include "OffsetMapDialog.h"
#include "ReplaceLookDialog.h"
#include "ResizeMapDialog.h"
#include "core/FileAttributes.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>

#include <algorithm>
#include <utility>
#include <vector>

namespace arvenna {

namespace {

// Long enough to be read, short enough not to stand for the state of the map.
constexpr int StatusNoteMs = 6000;

// A message box of the program's own texts. They hold file and tribe names,
// which are text, never markup.
void SetUpMessageBox(QMessageBox& box, const QString& text, const QString& title, MessageIcon icon)
{
    // Plain text keeps names holding characters such as < from being read as markup; CRLF line
    // ends become plain newlines.
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    box.setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Each MessageIcon maps to one Qt icon; Error shows the Critical one.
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
}

// A QProgressDialog that shows itself once a task has run a moment; while it
// is up, each step lets the window repaint and the Cancel button work.
class ProgressWindow final : public TaskProgress {
public:
    // The dialog is a member parented to owner, so it goes away when this object is destroyed.
    ProgressWindow(const QString& text, const QString& title, QWidget* owner) : dialog_(owner)
    {
        dialog_.setWindowTitle(title);
        dialog_.setLabelText(text);
        // Window modality blocks only the owner's window while the task runs.
        dialog_.setWindowModality(Qt::WindowModal);
        dialog_.setMinimumDuration(ShowAfterMs);
        // With auto reset and auto close off, reaching the total neither resets nor hides the
        // dialog; it lasts until the object is destroyed.
        dialog_.setAutoReset(false);
        dialog_.setAutoClose(false);
        // Setting the first value starts the time that the minimum duration is counted from.
        dialog_.setValue(0);
    }

    // The maximum is set only when total changes, so show(3, 10) after show(2, 10) only moves the
    // bar; setValue on a modal progress dialog also processes events, which is what lets the
    // window repaint and take Cancel.
    void show(int done, int total) override
    {
        if (dialog_.maximum() != total)
            dialog_.setMaximum(total);
        dialog_.setValue(done);
    }

    // True once Cancel was pressed; with auto reset off it stays true.
    bool cancelled() override { return dialog_.wasCanceled(); }

private:
    // A task done sooner shows no window.
    static constexpr int ShowAfterMs = 400;
    QProgressDialog dialog_;
};

}  // namespace

MessageReply QtPlatform::showMessage(const QString& text, const QString& title, MessageButtons buttons,
                                     MessageIcon icon)
{
    // A box on the stack, run by exec, so the call waits for the answer.
    QMessageBox box(owner_);
    SetUpMessageBox(box, text, title, icon);
    switch (buttons) {
    case MessageButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // Escape maps to Cancel only for the three-button box.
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

int QtPlatform::askChoice(const QString& text, const QString& title, const QStringList& buttons, MessageIcon icon)
{
    QMessageBox box(owner_);
    SetUpMessageBox(box, text, title, icon);
    // Buttons are kept in the order given, so the reply is an index into buttons.
    std::vector<QAbstractButton*> added;
    for (const QString& caption : buttons)
        added.push_back(box.addButton(caption, QMessageBox::ActionRole));
    // With no captions no box is shown and -1 comes back.
    if (added.empty())
        return -1;
    // The first caption is the default for Enter and the last is the escape button; addButton with
    // a caption makes a QPushButton, so the cast holds.
    box.setDefaultButton(qobject_cast<QPushButton*>(added.front()));
    box.setEscapeButton(added.back());
    box.exec();
    // A box closed without a listed button answers as the escape button, the last index: three
    // captions give 2.
    const auto pressed = std::find(added.begin(), added.end(), box.clickedButton());
    return pressed == added.end() ? static_cast<int>(added.size()) - 1 : static_cast<int>(pressed - added.begin());
}

FileDialogResult QtPlatform::showFileDialog(const FileDialogRequest& request)
{
    FileDialog dialog(request, owner_);
    // An empty lastFolder_ leaves the dialog's own starting folder.
    if (!lastFolder_.isEmpty())
        dialog.setDirectory(lastFolder_);
    const FileDialogResult result = dialog.run();
    // Only a chosen file moves lastFolder_, to the folder that holds it.
    if (!result.cancelled)
        lastFolder_ = QFileInfo(result.path).absolutePath();
    return result;
}

bool QtPlatform::runOwningMessages(QDialog& dialog)
{
    // The dialog's own messages stand over it.
    QWidget* const owner = std::exchange(owner_, &dialog);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Restored after exec, so later messages go back over the old owner.
    owner_ = owner;
    return accepted;
}

std::optional<MapSizeTexts> QtPlatform::askMapSize(const MapSizeJudge& accept)
{
    // Each ask method runs its dialog through runOwningMessages and reads its values only when
    // accepted; a cancelled dialog gives nullopt.
    NewMapDialog dialog(accept, owner_);
    if (!runOwningMessages(dialog))
        return std::nullopt;
    return dialog.texts();
}

void QtPlatform::showStatus(const QString& text)
{
    // Without a bar the note is dropped; each note clears itself after StatusNoteMs.
    if (statusBar_)
        statusBar_->showMessage(text, StatusNoteMs);
}

std::optional<GenerateChoices> QtPlatform::askGenerateChoices(const MapSizeJudge& accept)
{
    // tribeNames_ is handed on as set, null included.
    GenerateMapDialog dialog(accept, tribeNames_, owner_);
    if (!runOwningMessages(dialog))
        return std::nullopt;
    return dialog.choices();
}

std::optional<ResizeChoices> QtPlatform::askResize(const MapDialogSetup& setup, const ResizeJudge& accept)
{
    ResizeMapDialog dialog(setup, accept, owner_);
    if (!runOwningMessages(dialog))
        return std::nullopt;
    return dialog.choices();
}

std::optional<OffsetChoices> QtPlatform::askOffset(const MapDialogSetup& setup)
{
    OffsetMapDialog dialog(setup, owner_);
    if (!runOwningMessages(dialog))
        return std::nullopt;
    return dialog.choices();
}

std::optional<ReplaceChoices> QtPlatform::askReplace(const MapDialogSetup& setup, bool inSelection,
                                                     const ReplaceCounter& count)
{
    ReplaceLookDialog dialog(setup, inSelection, count, owner_);
    if (!runOwningMessages(dialog))
        return std::nullopt;
    return dialog.choices();
}

std::optional<ExportImageChoices> QtPlatform::askExportImage(const ExportImageSetup& setup)
{
    ExportImageDialog dialog(setup, owner_);
    if (!runOwningMessages(dialog))
        return std::nullopt;
    return dialog.choices();
}

std::unique_ptr<TaskProgress> QtPlatform::startProgress(const QString& text, const QString& title)
{
    // The window takes owner_ as it is at this moment, so progress started while a map dialog runs
    // sits over that dialog.
    return std::make_unique<ProgressWindow>(text, title, owner_);
}

bool QtPlatform::fileExists(const QString& path)
{
    // isFile is false for folders and missing paths alike.
    return QFileInfo(path).isFile();
}

std::optional<bool> QtPlatform::isReadOnly(const QString& path)
{
    return FileIsReadOnly(path);
}

void QtPlatform::endProgram(int status)
{
    // Recorded first, since exit only ends the event loop once control gets back to it.
    endStatus_ = status;
    QCoreApplication::exit(status);
}

}  // namespace arvenna

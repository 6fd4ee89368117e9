/*
 * Checks FileDialog as built from a FileDialogRequest. MapRequest fills the request for map files
 * and turns on the create prompt and the read-only box only in Open mode. The cases check the
 * settings each mode yields. Accepting a missing name in Open mode asks first: on No the dialog
 * stays, on Yes it closes with the default suffix added. MessageBoxAnswer answers that question,
 * and a name that exists is accepted with no question at all.
 */
#include "app/FileDialog.h"

#include "MessageBoxAnswer.h"

#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace arvenna {
namespace {

FileDialogRequest MapRequest(FileDialogMode mode)
{
    // Only opening both asks before creating a file and offers the read-only box.
    const bool open = mode == FileDialogMode::Open;
    return {.mode = mode,
            .title = "Select Mapfile",
            .filterLabel = "Mapfiles",
            .filterPattern = "*.mp",
            .defaultExtension = ".mp",
            .promptToCreate = open,
            .confirmOverwrite = false,
            .showReadOnlyBox = open};
}

TEST(FileDialog, SettingsOfBothModes)
{
    FileDialog open(MapRequest(FileDialogMode::Open));
    EXPECT_EQ(open.windowTitle(), "Select Mapfile");
    EXPECT_EQ(open.nameFilters(), QStringList{"Mapfiles (*.mp)"});
    EXPECT_TRUE(open.testOption(QFileDialog::HideNameFilterDetails)) << "the type box reads Mapfiles alone";
    // The request's ".mp" becomes the suffix "mp", without the dot.
    EXPECT_EQ(open.defaultSuffix(), "mp");
    EXPECT_EQ(open.acceptMode(), QFileDialog::AcceptOpen);
    ASSERT_NE(open.readOnlyBox(), nullptr);
    EXPECT_FALSE(open.readOnlyBox()->isChecked());
    open.show();
    EXPECT_TRUE(open.readOnlyBox()->isVisible());

    FileDialog save(MapRequest(FileDialogMode::Save));
    EXPECT_EQ(save.windowTitle(), "Select Mapfile");
    EXPECT_EQ(save.acceptMode(), QFileDialog::AcceptSave);
    // confirmOverwrite = false becomes QFileDialog's DontConfirmOverwrite option.
    EXPECT_TRUE(save.testOption(QFileDialog::DontConfirmOverwrite));
    // A save request has no read-only box at all, not merely a hidden one.
    EXPECT_EQ(save.readOnlyBox(), nullptr);
}

TEST(FileDialog, OpeningANameThatDoesNotExistAsksBeforeGoingOn)
{
    QTemporaryDir folder;
    FileDialog dialog(MapRequest(FileDialogMode::Open));
    dialog.setDirectory(folder.path());
    dialog.show();
    // "fresh" has no extension and no such file exists, so accepting it brings up the create
    // question.
    dialog.selectFile("fresh");

    {
        // Scoped to the braces, so this No cannot also answer the second accept.
        testing::MessageBoxAnswer no(QMessageBox::No);
        dialog.accept();
        EXPECT_TRUE(no.answered());
        EXPECT_TRUE(dialog.isVisible());
    }
    testing::MessageBoxAnswer yes(QMessageBox::Yes);
    dialog.accept();
    EXPECT_TRUE(yes.answered());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The default suffix turns "fresh" into "fresh.mp" inside the folder.
    EXPECT_EQ(dialog.selectedFiles(), QStringList{folder.filePath("fresh.mp")});
}

TEST(FileDialog, AnExistingFileOpensWithoutAQuestion)
{
    QTemporaryDir folder;
    // Opening the file for writing creates it empty. The temporary QFile closes it at the end of
    // the statement.
    QFile(folder.filePath("west.mp")).open(QIODevice::WriteOnly);
    FileDialog dialog(MapRequest(FileDialogMode::Open));
    dialog.setDirectory(folder.path());
    dialog.show();
    dialog.selectFile("west.mp");
    // A No answer is ready, but the existing name must not bring up a question for it.
    testing::MessageBoxAnswer no(QMessageBox::No);
    dialog.accept();
    EXPECT_FALSE(no.answered());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace arvenna

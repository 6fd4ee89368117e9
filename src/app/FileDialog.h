#pragma once

#include "core/Platform.h"

#include <QFileDialog>

class QCheckBox;

namespace arvenna {

// The file dialog as the editor asks for it: title, one filter, a default
// extension, in open mode a read-only box (unchecked each time) and a
// question before going on with a name that does not exist, in save mode
// replacing a file without a question when the request says so.
class FileDialog : public QFileDialog {
    Q_OBJECT
public:
    FileDialog(const FileDialogRequest& request, QWidget* parent = nullptr);

    // Shows the dialog modally and reports what was chosen.
    FileDialogResult run();

    QCheckBox* readOnlyBox() const { return readOnlyBox_; }

public slots:
    void accept() override;

private:
    bool promptToCreate_ = false;
    QCheckBox* readOnlyBox_ = nullptr;
};

}  // namespace arvenna

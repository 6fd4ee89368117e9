#pragma once

#include "core/Platform.h"

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace arvenna {

// File > Export as Image: the whole map or the cells around the selection
// (greyed out without one), the zoom level, PNG or BMP, and the file; the
// size of the picture is shown as they change. Changing the format changes
// the file's extension.
class ExportImageDialog : public QDialog {
    Q_OBJECT
public:
    explicit ExportImageDialog(const ExportImageSetup& setup, QWidget* parent = nullptr);

    ExportImageChoices choices() const;

    QRadioButton* wholeMapButton() const { return wholeMap_; }
    QRadioButton* selectionButton() const { return selection_; }
    QComboBox* zoomBox() const { return zoom_; }
    QComboBox* formatBox() const { return format_; }
    QLineEdit* fileEdit() const { return file_; }
    QLabel* sizeLabel() const { return size_; }
    QPushButton* exportButton() const;

private:
    void buildControls();
    void chooseFile();
    void formatChosen();
    void update();

    ExportImageSetup setup_;
    QRadioButton* wholeMap_ = nullptr;
    QRadioButton* selection_ = nullptr;
    QComboBox* zoom_ = nullptr;
    QComboBox* format_ = nullptr;
    QLineEdit* file_ = nullptr;
    QPushButton* browse_ = nullptr;
    QLabel* size_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
};

}  // namespace arvenna

#pragma once

#include "core/Platform.h"

#include <QDialog>
#include <QImage>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace arvenna {

// Map > Offset: how many cells every cell moves right and down, whether what
// leaves one edge comes in at the other, the ground of the cells left empty
// when it does not, and a preview with the old map's outline.
class OffsetMapDialog : public QDialog {
    Q_OBJECT
public:
    explicit OffsetMapDialog(const MapDialogSetup& setup, QWidget* parent = nullptr);

    OffsetChoices choices() const;

    QSpinBox* rightBox() const { return right_; }
    QSpinBox* downBox() const { return down_; }
    QCheckBox* wrapBox() const { return wrap_; }
    QComboBox* fillBox() const { return fill_; }
    QLabel* noteLabel() const { return note_; }
    QPushButton* offsetButton() const { return offset_; }
    const QImage& previewImage() const { return previewImage_; }

private:
    void buildControls(const MapDialogSetup& setup);
    void update();

    QSize size_;
    const VillageList* villages_ = nullptr;
    QImage thumbnail_;
    QSpinBox* right_ = nullptr;
    QSpinBox* down_ = nullptr;
    QCheckBox* wrap_ = nullptr;
    QComboBox* fill_ = nullptr;
    QLabel* preview_ = nullptr;
    QLabel* note_ = nullptr;
    QPushButton* offset_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QImage previewImage_;
};

}  // namespace arvenna

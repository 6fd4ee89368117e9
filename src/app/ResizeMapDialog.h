#pragma once

#include "core/Platform.h"

#include <QDialog>
#include <QImage>

#include <array>

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace arvenna {

// Map > Resize: the new width and height, a 3 x 3 grid of the side that
// stays in place, the ground of the new cells, and a preview of the result
// with the old map's outline and the villages that would be lost. "Resize"
// goes through only with a size the judge accepts.
class ResizeMapDialog : public QDialog {
    Q_OBJECT
public:
    ResizeMapDialog(const MapDialogSetup& setup, Platform::ResizeJudge judge, QWidget* parent = nullptr);

    ResizeChoices choices() const;

    QSpinBox* widthBox() const { return width_; }
    QSpinBox* heightBox() const { return height_; }
    QToolButton* anchorButton(MapAnchor anchor) const { return anchors_[static_cast<std::size_t>(anchor)]; }
    QComboBox* fillBox() const { return fill_; }
    QLabel* noteLabel() const { return note_; }
    QPushButton* resizeButton() const { return resize_; }
    const QImage& previewImage() const { return previewImage_; }

private:
    void buildControls(const MapDialogSetup& setup);
    QWidget* buildAnchorGrid();
    void showAnchor();
    void update();
    void tryResize();

    Platform::ResizeJudge judge_;
    QSize from_;
    const VillageList* villages_ = nullptr;
    QImage thumbnail_;
    QSpinBox* width_ = nullptr;
    QSpinBox* height_ = nullptr;
    QButtonGroup* anchorGroup_ = nullptr;
    std::array<QToolButton*, MapAnchorCount> anchors_{};
    QComboBox* fill_ = nullptr;
    QLabel* preview_ = nullptr;
    QLabel* note_ = nullptr;
    QPushButton* resize_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QImage previewImage_;
};

}  // namespace arvenna

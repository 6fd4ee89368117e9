#pragma once

#include "core/Platform.h"

#include <QDialog>
#include <QImage>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace arvenna {

// File, Generate: the size of the map (with the new-map dialog's limits and
// messages), a seed with a "Random" button, the land share and the villages
// of each tribe, and a preview of the map those values make, redrawn on
// every change.
class GenerateMapDialog : public QDialog {
    Q_OBJECT
public:
    GenerateMapDialog(Platform::MapSizeJudge judge, QWidget* parent = nullptr);

    GenerateChoices choices() const;

    QLineEdit* widthBox() const { return width_; }
    QLineEdit* heightBox() const { return height_; }
    QLineEdit* seedBox() const { return seed_; }
    QPushButton* randomButton() const { return random_; }
    QSpinBox* landBox() const { return land_; }
    QSpinBox* villagesBox() const { return villages_; }
    QSpinBox* scaleBox() const { return scale_; }
    QPushButton* generateButton() const { return generate_; }
    QPushButton* cancelButton() const { return cancel_; }
    // The preview as last drawn; null while the size is outside the limits.
    const QImage& previewImage() const { return previewImage_; }

private:
    void buildControls();
    void updatePreview();
    void chooseRandomSeed();
    void tryGenerate();

    Platform::MapSizeJudge judge_;
    QLineEdit* width_ = nullptr;
    QLineEdit* height_ = nullptr;
    QLineEdit* seed_ = nullptr;
    QPushButton* random_ = nullptr;
    QSpinBox* land_ = nullptr;
    QSpinBox* villages_ = nullptr;
    QSpinBox* scale_ = nullptr;
    QLabel* preview_ = nullptr;
    QPushButton* generate_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QImage previewImage_;
};

}  // namespace arvenna

#pragma once

#include "core/Platform.h"
#include "core/TerrainCatalog.h"

#include <QDialog>
#include <QImage>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace arvenna {

// File, Generate: the size of the map (with the new-map dialog's limits and
// messages), a seed with a "Random" button, the land share and its shape,
// the tribes that take part and the villages of each, the symmetry, and a
// preview of the map those values make, redrawn on every change, with a
// warning when the tribes do not start even.
class GenerateMapDialog : public QDialog {
    Q_OBJECT
public:
    // `names` (kept, may be null) names the tribes in the warning.
    GenerateMapDialog(Platform::MapSizeJudge judge, const TerrainCatalog* names = nullptr, QWidget* parent = nullptr);

    GenerateChoices choices() const;

    QLineEdit* widthBox() const { return width_; }
    QLineEdit* heightBox() const { return height_; }
    QLineEdit* seedBox() const { return seed_; }
    QPushButton* randomButton() const { return random_; }
    QSpinBox* landBox() const { return land_; }
    QSpinBox* villagesBox() const { return villages_; }
    QLabel* villageLimitLabel() const { return villageLimit_; }
    QComboBox* shapeBox() const { return shape_; }
    // The check box of tribe t at t - 1; at least one stays checked.
    const std::array<QCheckBox*, TribeCount>& tribeBoxes() const { return tribes_; }
    QComboBox* symmetryBox() const { return symmetry_; }
    QSpinBox* scaleBox() const { return scale_; }
    QPushButton* generateButton() const { return generate_; }
    QPushButton* cancelButton() const { return cancel_; }
    // The preview as last drawn; null while the size is outside the limits.
    const QImage& previewImage() const { return previewImage_; }
    // What the last preview found unfair; empty when every tribe starts even.
    QString fairnessWarning() const;

private:
    void buildControls();
    void updatePreview();
    void followTribes();
    TribeSet chosenTribes() const;
    void chooseRandomSeed();
    void tryGenerate();

    Platform::MapSizeJudge judge_;
    const TerrainCatalog* names_;
    QLineEdit* width_ = nullptr;
    QLineEdit* height_ = nullptr;
    QLineEdit* seed_ = nullptr;
    QPushButton* random_ = nullptr;
    QSpinBox* land_ = nullptr;
    QSpinBox* villages_ = nullptr;
    QLabel* villageLimit_ = nullptr;
    QComboBox* shape_ = nullptr;
    std::array<QCheckBox*, TribeCount> tribes_{};
    QComboBox* symmetry_ = nullptr;
    QSpinBox* scale_ = nullptr;
    QLabel* preview_ = nullptr;
    QLabel* warning_ = nullptr;
    QPushButton* generate_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QImage previewImage_;
};

}  // namespace arvenna

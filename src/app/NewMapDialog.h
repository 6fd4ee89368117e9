#pragma once

#include "core/Platform.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace arvenna {

// The size dialog `NewMap`: a width and a height, and "Go!". "Go!" closes it
// only when the judge accepts the typed sizes; Escape and the window's close
// box cancel it.
class NewMapDialog : public QDialog {
    Q_OBJECT
public:
    NewMapDialog(Platform::MapSizeJudge judge, QWidget* parent = nullptr);

    MapSizeTexts texts() const;

    QLabel* widthLabel() const { return labelWidth_; }
    QLabel* heightLabel() const { return labelHeight_; }
    QLineEdit* widthBox() const { return txtWidth_; }
    QLineEdit* heightBox() const { return txtHeight_; }
    QPushButton* goButton() const { return cmdOK_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void go();
    // Bold for the label of the box under the mouse; null makes both plain.
    void emphasize(QLabel* label);

    Platform::MapSizeJudge judge_;
    QLabel* labelWidth_ = nullptr;
    QLabel* labelHeight_ = nullptr;
    QLineEdit* txtWidth_ = nullptr;
    QLineEdit* txtHeight_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
};

}  // namespace arvenna

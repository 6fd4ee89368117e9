#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <array>

class QButtonGroup;
class QRadioButton;

namespace arvenna {

// The tribe chooser `AddVillage`: a small tool window owned by the main window
// with one option button `optTribe` per tribe, in two columns of four. One
// option is always selected, so every placed village has a tribe.
class TribeChooser : public QWidget {
    Q_OBJECT
public:
    // `names` are the tribes' names, tribe 1 first.
    TribeChooser(const std::array<QString, 8>& names, QWidget* owner);

    QRadioButton* option(int index) const { return options_[index]; }

    // Each option shows its tribe's picture (TribeSwatch), tribe 1 first.
    void setPictures(const std::array<QImage, 8>& pictures);

    // Selects option `index` without raising tribeChosen.
    void select(int index);

signals:
    void tribeChosen(int index);
    // The close box hides the window; the owner decides what follows.
    void closedByUser();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QButtonGroup* group_ = nullptr;
    std::array<QRadioButton*, 8> options_{};
};

}  // namespace arvenna

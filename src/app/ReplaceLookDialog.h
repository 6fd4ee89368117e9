#pragma once

#include "core/Platform.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace arvenna {

// Map > Replace: the look to find (a ground, an overlay or a tribe's
// villages), the look to put in its place (of the same kind, or nothing for
// an overlay or villages), and how many cells match, counted afresh on every
// choice before Replace is pressed. Replace is pressable only while some
// cells match.
class ReplaceLookDialog : public QDialog {
    Q_OBJECT
public:
    ReplaceLookDialog(const MapDialogSetup& setup, bool inSelection, Platform::ReplaceCounter count,
                      QWidget* parent = nullptr);

    ReplaceChoices choices() const;
    // Chooses a look in either list; false when the list does not offer it.
    bool chooseFind(Look look);
    bool chooseReplacement(Look look);

    QComboBox* findBox() const { return find_; }
    QComboBox* replacementBox() const { return replacement_; }
    QLabel* countLabel() const { return count_; }
    QLabel* scopeLabel() const { return scope_; }
    QPushButton* replaceButton() const { return replace_; }

private:
    void buildControls(bool inSelection);
    QString nameOf(Look look) const;
    void offerReplacements();
    void showCount();

    MapDialogSetup setup_;
    Platform::ReplaceCounter counter_;
    std::vector<Look> findable_;
    std::vector<Look> replacements_;
    QComboBox* find_ = nullptr;
    QComboBox* replacement_ = nullptr;
    QLabel* count_ = nullptr;
    QLabel* scope_ = nullptr;
    QPushButton* replace_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace arvenna

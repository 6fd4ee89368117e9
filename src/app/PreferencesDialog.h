#pragma once

#include "KeyboardShortcuts.h"
#include "Preferences.h"

#include <QDialog>

#include <array>
#include <vector>

class QComboBox;
class QKeySequenceEdit;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTreeWidget;

namespace arvenna {

// Edit > Preferences: a General page (language, undo history, recovery
// copy, grid colour, zoom at start) and a Keyboard Shortcuts page that lists
// every action with its shortcuts. The selected action's shortcut and
// alternative are edited below the list; a key that another action has is
// refused with a note that names it, and the edit goes back.
class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int KeySlots = 2;  // a shortcut and an alternative

    PreferencesDialog(const Preferences& current, std::vector<ShortcutRow> rows, QWidget* parent = nullptr);

    // What the dialog holds now.
    Preferences chosen() const;

    // Gives the selected action `key` in `slot` (0 the shortcut, 1 the
    // alternative; an empty key removes it). False, with a note, when another
    // action has the key.
    bool assignKey(int slot, const QKeySequence& key);
    // Every action takes its default shortcuts again.
    void resetShortcuts();

    QTabWidget* pages() const { return pages_; }
    QComboBox* languageBox() const { return language_; }
    QSpinBox* historyBox() const { return history_; }
    QSpinBox* recoveryBox() const { return recovery_; }
    QPushButton* gridColourButton() const { return gridColour_; }
    QComboBox* startZoomBox() const { return startZoom_; }
    QTreeWidget* shortcutList() const { return list_; }
    QKeySequenceEdit* keyEdit(int slot) const { return keyEdits_[slot]; }
    QPushButton* clearButton(int slot) const { return clearButtons_[slot]; }
    QLabel* shortcutNote() const { return note_; }
    QPushButton* resetShortcutsButton() const { return reset_; }

private:
    QWidget* buildGeneralPage(const Preferences& current);
    QWidget* buildShortcutsPage();
    void showGridColour();
    void chooseGridColour();
    void showRow(std::size_t row);
    void showSelectedKeys();
    int selectedRow() const;

    std::vector<ShortcutRow> rows_;
    QColor gridColourChosen_;
    QTabWidget* pages_ = nullptr;
    QComboBox* language_ = nullptr;
    QSpinBox* history_ = nullptr;
    QSpinBox* recovery_ = nullptr;
    QPushButton* gridColour_ = nullptr;
    QPushButton* gridDefault_ = nullptr;
    QComboBox* startZoom_ = nullptr;
    QTreeWidget* list_ = nullptr;
    std::array<QKeySequenceEdit*, KeySlots> keyEdits_{};
    std::array<QPushButton*, KeySlots> clearButtons_{};
    QLabel* note_ = nullptr;
    QPushButton* reset_ = nullptr;
};

}  // namespace arvenna

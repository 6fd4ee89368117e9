/*
 * Builds the two-page preferences dialog from a Preferences value and its own copy of the shortcut
 * rows, and reads every choice back out through chosen(). Shortcut edits change only rows_:
 * assignKey and resetShortcuts alter a row's key list, then showRow redraws that row in the tree
 * and showSelectedKeys refills the two key edits and their Clear buttons from the selected row.
 * The grid colour is held in gridColourChosen_ rather than in a widget, so showGridColour redraws
 * the swatch button after each change. Nothing is written to the settings here.
 */
#include "PreferencesDialog.h"

#include "view/CellGeometry.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace arvenna {

namespace {

// Joins all of an action's shortcuts into one string in the platform's native notation, for the
// tree's Shortcut column.
QString KeysText(const QList<QKeySequence>& keys)
{
    return QKeySequence::listToString(keys, QKeySequence::NativeText);
}

}  // namespace

// rows_ is moved in, so the dialog edits its own copy of the rows; gridColourChosen_ is set in the
// initialiser list because buildGeneralPage calls showGridColour, which reads it.
PreferencesDialog::PreferencesDialog(const Preferences& current, std::vector<ShortcutRow> rows, QWidget* parent)
    : QDialog(parent), rows_(std::move(rows)), gridColourChosen_(current.gridColour)
{
    setWindowTitle(tr("Preferences"));
    // Both pages are built here, so every widget pointer that chosen() and the accessors use is
    // set before the constructor returns.
    pages_ = new QTabWidget(this);
    pages_->addTab(buildGeneralPage(current), tr("General"));
    pages_->addTab(buildShortcutsPage(), tr("Keyboard Shortcuts"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addWidget(buttons);
    resize(560, 480);
}

QWidget* PreferencesDialog::buildGeneralPage(const Preferences& current)
{
    auto* page = new QWidget(this);
    language_ = new QComboBox(page);
    // Each item carries the enum's int as its data; findData below looks it up and chosen() casts
    // it back, so the shown texts are free to change.
    language_->addItem(tr("System default"), int(InterfaceLanguage::System));
    // Each language by its own name.
    language_->addItem(QStringLiteral("English"), int(InterfaceLanguage::English));
    language_->addItem(QStringLiteral("Deutsch"), int(InterfaceLanguage::German));
    // findData maps the stored enum value to the row that carries it.
    language_->setCurrentIndex(language_->findData(int(current.language)));
    auto* languageNote = new QLabel(tr("The language changes at the next start."), page);

    history_ = new QSpinBox(page);
    // The undo history starts at 1 MB, while the recovery box below starts at 0.
    history_->setRange(1, Preferences::LargestHistoryMegabytes);
    history_->setSuffix(tr(" MB"));
    history_->setValue(current.historyMegabytes);
    history_->setToolTip(tr("The memory the undo history may use; the oldest steps go first."));

    recovery_ = new QSpinBox(page);
    recovery_->setRange(0, Preferences::LongestRecoverySeconds);
    recovery_->setSuffix(tr(" s"));
    // The special value text stands in for the minimum, 0, which recoverySeconds takes to mean no
    // recovery copy.
    recovery_->setSpecialValueText(tr("Never"));
    recovery_->setValue(current.recoverySeconds);
    recovery_->setToolTip(tr("How often a copy of unsaved changes is kept for after a crash."));

    gridColour_ = new QPushButton(page);
    gridDefault_ = new QPushButton(tr("Default"), page);
    auto* gridRow = new QHBoxLayout;
    gridRow->addWidget(gridColour_);
    gridRow->addWidget(gridDefault_);
    gridRow->addStretch();
    // Paints the swatch for the colour passed in before the page is shown.
    showGridColour();
    connect(gridColour_, &QPushButton::clicked, this, &PreferencesDialog::chooseGridColour);
    // Default only resets the held colour; like every other field it reaches the caller through
    // chosen().
    connect(gridDefault_, &QPushButton::clicked, this, [this] {
        gridColourChosen_ = Preferences::DefaultGridColour();
        showGridColour();
    });

    startZoom_ = new QComboBox(page);
    const QStringList zoomNames = {tr("Full Size"), tr("Half Size"), tr("Third Size"), tr("Quarter Size")};
    // The item at index level − 1 carries level as its data; chosen() reads the data, and the line
    // below selects by index, so a stored level of 3 selects Third Size.
    for (int level = 1; level <= ZoomLevelCount; ++level)
        startZoom_->addItem(zoomNames[level - 1], level);
    startZoom_->setCurrentIndex(current.startZoomLevel - 1);

    auto* form = new QFormLayout(page);
    form->addRow(tr("&Language:"), language_);
    form->addRow(QString(), languageNote);
    form->addRow(tr("Undo &history:"), history_);
    form->addRow(tr("&Recovery copy every:"), recovery_);
    auto* gridLabel = new QLabel(tr("&Grid colour:"), page);
    // A label made here so its mnemonic can point at the colour button; a row whose field is a
    // layout gets no buddy from QFormLayout.
    gridLabel->setBuddy(gridColour_);
    form->addRow(gridLabel, gridRow);
    form->addRow(tr("&Zoom at start:"), startZoom_);
    return page;
}

QWidget* PreferencesDialog::buildShortcutsPage()
{
    auto* page = new QWidget(this);
    list_ = new QTreeWidget(page);
    list_->setColumnCount(2);
    list_->setHeaderLabels({tr("Action"), tr("Shortcut")});
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    // One item per row, in rows_ order, so a tree index is a rows_ index throughout; selectedRow
    // and showRow depend on that.
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        list_->addTopLevelItem(new QTreeWidgetItem(list_));
        showRow(row);
    }
    // Action names take the spare width and the Shortcut column fits its text; last-section
    // stretching is turned off so the Shortcut column does not take the spare width as well.
    list_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    list_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    list_->header()->setStretchLastSection(false);

    auto* form = new QFormLayout;
    const QStringList slotNames = {tr("&Shortcut:"), tr("&Alternative:")};
    // Slot 0 is the shortcut and slot 1 the alternative; a slot number also indexes the row's keys
    // list.
    for (int slot = 0; slot < KeySlots; ++slot) {
        QKeySequenceEdit* edit = keyEdits_[slot] = new QKeySequenceEdit(page);
        // A button of our own: the edit's clears itself at the start of
        // every recording too, which is no choice of the user's.
        auto* clear = clearButtons_[slot] = new QPushButton(tr("Clear"), page);
        auto* row = new QHBoxLayout;
        row->addWidget(edit, 1);
        row->addWidget(clear);
        auto* label = new QLabel(slotNames[slot], page);
        label->setBuddy(edit);
        form->addRow(label, row);
        // editingFinished comes when a recording ends; an empty sequence is ignored here, so a key
        // is removed only through Clear.
        connect(edit, &QKeySequenceEdit::editingFinished, this, [this, slot, edit] {
            if (!edit->keySequence().isEmpty())
                assignKey(slot, edit->keySequence());
        });
        // An empty key makes assignKey remove the slot's key.
        connect(clear, &QPushButton::clicked, this, [this, slot] { assignKey(slot, {}); });
    }
    note_ = new QLabel(page);
    note_->setWordWrap(true);
    note_->setStyleSheet(QStringLiteral("color: #b00000"));
    reset_ = new QPushButton(tr("Reset All to &Defaults"), page);
    connect(reset_, &QPushButton::clicked, this, &PreferencesDialog::resetShortcuts);
    // A note about a refused key belongs to the row it was for, so it is cleared when the
    // selection moves.
    connect(list_, &QTreeWidget::currentItemChanged, this, [this] {
        note_->clear();
        showSelectedKeys();
    });
    // Selecting the first row fires currentItemChanged, which fills the key edits and Clear
    // buttons for it.
    list_->setCurrentItem(list_->topLevelItem(0));

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(list_, 1);
    layout->addLayout(form);
    layout->addWidget(note_);
    auto* resetRow = new QHBoxLayout;
    resetRow->addStretch();
    resetRow->addWidget(reset_);
    layout->addLayout(resetRow);
    return page;
}

Preferences PreferencesDialog::chosen() const
{
    // Starts from the defaults; every field is then overwritten from the widgets and the held
    // colour.
    Preferences p;
    p.language = static_cast<InterfaceLanguage>(language_->currentData().toInt());
    p.historyMegabytes = history_->value();
    p.recoverySeconds = recovery_->value();
    p.gridColour = gridColourChosen_;
    p.startZoomLevel = startZoom_->currentData().toInt();
    // The edited rows, not the tree's texts, are the source of the shortcut map.
    p.shortcuts = ChangedShortcuts(rows_);
    return p;
}

bool PreferencesDialog::assignKey(int slot, const QKeySequence& key)
{
    // With no selected row, or a slot outside 0..KeySlots−1, nothing changes and no note is set.
    const int row = selectedRow();
    if (row < 0 || slot < 0 || slot >= KeySlots)
        return false;
    QList<QKeySequence>& keys = rows_[std::size_t(row)].keys;
    // A slot set to the key it already holds succeeds without the owner check, so recording the
    // same key again is not refused; an empty key on an empty slot also returns here, since
    // value() gives an empty sequence past the end.
    if (keys.value(slot) == key)
        return true;
    // On a clash the rows stay as they were and showSelectedKeys puts the edit back to the key it
    // showed before.
    if (const std::optional<std::size_t> owner = ShortcutOwner(rows_, std::size_t(row), key)) {
        note_->setText(tr("%1 is already the shortcut of %2. Give that action another key first.")
                           .arg(key.toString(QKeySequence::NativeText), rows_[*owner].place));
        showSelectedKeys();
        return false;
    }
    note_->clear();
    // Removing shifts the alternative into slot 0: clearing the shortcut of [Ctrl+N, Ctrl+M]
    // leaves [Ctrl+M].
    if (key.isEmpty()) {
        if (slot < keys.size())
            keys.removeAt(slot);
    } else if (slot < keys.size()) {
        keys[slot] = key;
    } else {
        keys.append(key);
    }
    // Drops empty sequences so each index below keys.size() holds a real key, which the Clear
    // buttons' enabled state relies on.
    keys.removeIf([](const QKeySequence& k) { return k.isEmpty(); });
    showRow(std::size_t(row));
    showSelectedKeys();
    return true;
}

void PreferencesDialog::resetShortcuts()
{
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        // Defaults are copied back for every row without any owner check.
        rows_[row].keys = rows_[row].defaults;
        showRow(row);
    }
    note_->clear();
    showSelectedKeys();
}

void PreferencesDialog::showRow(std::size_t row)
{
    // The tree item at the same index as the row; showRow is called only after that item was
    // added.
    QTreeWidgetItem* item = list_->topLevelItem(int(row));
    item->setText(0, rows_[row].place);
    item->setText(1, KeysText(rows_[row].keys));
}

void PreferencesDialog::showSelectedKeys()
{
    const int row = selectedRow();
    for (int slot = 0; slot < KeySlots; ++slot) {
        // The edit's signals are blocked while it is refilled, so the change made here is not
        // taken for the user's.
        const QSignalBlocker quiet(keyEdits_[slot]);
        keyEdits_[slot]->setEnabled(row >= 0);
        // Clear is enabled only for a slot that holds a key: with one key only slot 0's; the &&
        // keeps rows_ from being indexed when no row is selected.
        clearButtons_[slot]->setEnabled(row >= 0 && slot < rows_[std::size_t(row)].keys.size());
        // value() gives an empty sequence past the end, so an action with one key shows an empty
        // alternative.
        keyEdits_[slot]->setKeySequence(row >= 0 ? rows_[std::size_t(row)].keys.value(slot) : QKeySequence());
    }
}

int PreferencesDialog::selectedRow() const
{
    // -1 when nothing is selected; otherwise the tree index, which equals the rows_ index.
    return list_->currentItem() ? list_->indexOfTopLevelItem(list_->currentItem()) : -1;
}

void PreferencesDialog::showGridColour()
{
    // The fill includes the colour's alpha, and the button's text gives the colour in #AARRGGBB
    // form.
    QPixmap swatch(32, 16);
    swatch.fill(gridColourChosen_);
    gridColour_->setIcon(swatch);
    gridColour_->setText(gridColourChosen_.name(QColor::HexArgb));
}

void PreferencesDialog::chooseGridColour()
{
    // Alpha can be chosen too; a cancelled dialog returns an invalid colour, and the held colour
    // stays.
    const QColor colour =
        QColorDialog::getColor(gridColourChosen_, this, tr("Grid Colour"), QColorDialog::ShowAlphaChannel);
    if (colour.isValid()) {
        gridColourChosen_ = colour;
        showGridColour();
    }
}

}  // namespace arvenna

/*
 * Fills the Replace dialog's lists from FindableLooks and keeps the replacement list and the match
 * count in step with the choices. A new find choice rebuilds the replacement list through
 * offerReplacements, then showCount passes choices() to counter_ and enables Replace only when
 * cells match and CanReplace allows the pair; a new replacement choice only recounts. findable_
 * and replacements_ parallel the two combo boxes item for item, so a combo index is an index into
 * its vector.
 */
#include "ReplaceLookDialog.h"

#include "generate/MapPreview.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace arvenna {

namespace {

constexpr int SwatchSide = 12;

// A cell that shows `look` alone, for its colour in the lists.
Tile SampleCell(Look look)
{
    Tile cell{.terrain = 2, .kind = OpenLand};  // plains under an overlay or a village
    switch (ClassOf(look)) {
    case LookClass::Ground:
        return GroundTile(look.entry);
    case LookClass::Overlay:
        if (look.entry == PaletteEntry::Forest)
            cell.kind = ForestedLand;
        cell.river = IsRiverEntry(look.entry);
        cell.hills = IsReliefEntry(look.entry);
        cell.major = look.entry == PaletteEntry::MajorRiver || look.entry == PaletteEntry::Mountains;
        return cell;
    case LookClass::Village:
        cell.tribe = static_cast<std::uint8_t>(look.tribe);
        return cell;
    case LookClass::Nothing:
        break;
    }
    return cell;
}

QIcon SwatchOf(Look look, const TribeColourTable& tribeColours)
{
    // Nothing has no colour of its own, so its item gets an empty icon.
    if (ClassOf(look) == LookClass::Nothing)
        return {};
    QPixmap swatch(SwatchSide, SwatchSide);
    // The swatch comes from PreviewColour, so a look shows the same colour as in the map preview.
    swatch.fill(QColor::fromRgb(PreviewColour(SampleCell(look), tribeColours)));
    return QIcon(swatch);
}

int IndexOf(const std::vector<Look>& looks, Look look)
{
    const auto found = std::find(looks.begin(), looks.end(), look);
    // -1 when absent; callers test it or clamp it.
    return found == looks.end() ? -1 : static_cast<int>(found - looks.begin());
}

}  // namespace

// setup and count are kept as members because names, swatches and counts are looked up after
// construction.
ReplaceLookDialog::ReplaceLookDialog(const MapDialogSetup& setup, bool inSelection, Platform::ReplaceCounter count,
                                     QWidget* parent)
    : QDialog(parent), setup_(setup), counter_(std::move(count)), findable_(FindableLooks())
{
    setWindowTitle(tr("Replace"));
    buildControls(inSelection);
    // findable_ and find_ are filled in one order, so index i names the same look in both.
    for (const Look look : findable_)
        find_->addItem(SwatchOf(look, setup_.tribeColours), nameOf(look));
    // A new find choice rebuilds the replacements first, since which looks may replace it depends
    // on the found look, then recounts.
    connect(find_, &QComboBox::currentIndexChanged, this, [this] {
        offerReplacements();
        showCount();
    });
    connect(replacement_, &QComboBox::currentIndexChanged, this, &ReplaceLookDialog::showCount);
    connect(replace_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    // The first fill is done by hand: the first addItem above selected index 0 before these
    // connections existed.
    offerReplacements();
    showCount();
}

void ReplaceLookDialog::buildControls(bool inSelection)
{
    find_ = new QComboBox(this);
    replacement_ = new QComboBox(this);
    scope_ = new QLabel(inSelection ? tr("In the selected cells.") : tr("In the whole map."), this);
    count_ = new QLabel(this);
    count_->setTextFormat(Qt::PlainText);
    auto* form = new QFormLayout;
    form->addRow(tr("Find"), find_);
    form->addRow(tr("Replace by"), replacement_);
    form->addRow(QString(), scope_);
    form->addRow(QString(), count_);

    replace_ = new QPushButton(tr("Replace"), this);
    replace_->setDefault(true);
    cancel_ = new QPushButton(tr("Cancel"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(replace_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
}

QString ReplaceLookDialog::nameOf(Look look) const
{
    switch (ClassOf(look)) {
    case LookClass::Ground:
    case LookClass::Overlay:
        // Ground and overlay names come from entryNames by EntryIndex; value() gives an empty
        // string past the end.
        return setup_.entryNames.value(EntryIndex(look.entry));
    case LookClass::Village:
        // Tribes are numbered from 1 in looks and from 0 in tribeNames: tribe 1 takes
        // tribeNames[0].
        return tr("Villages of %1").arg(setup_.tribeNames.value(look.tribe - 1));
    case LookClass::Nothing:
        break;
    }
    return tr("Nothing (take it away)");
}

ReplaceChoices ReplaceLookDialog::choices() const
{
    // An index of -1 from an empty box becomes NoLook.
    const int found = find_->currentIndex();
    const int put = replacement_->currentIndex();
    return {found >= 0 ? findable_[found] : NoLook, put >= 0 ? replacements_[put] : NoLook};
}

bool ReplaceLookDialog::chooseFind(Look look)
{
    const int index = IndexOf(findable_, look);
    // setCurrentIndex fires the box's signal as a user's choice would, so choosing a find look
    // also rebuilds the replacements and recounts.
    if (index >= 0)
        find_->setCurrentIndex(index);
    return index >= 0;
}

bool ReplaceLookDialog::chooseReplacement(Look look)
{
    const int index = IndexOf(replacements_, look);
    if (index >= 0)
        replacement_->setCurrentIndex(index);
    return index >= 0;
}

void ReplaceLookDialog::offerReplacements()
{
    // choices().from already reads the new find choice, while the replacement box's index still
    // points into the old replacements_, which is why the previous choice is read before the
    // clear.
    const Look found = choices().from;
    const Look chosen = replacement_->currentIndex() >= 0 ? replacements_[replacement_->currentIndex()] : NoLook;
    replacements_.clear();
    for (const Look look : findable_) {
        if (CanReplace(found, look))
            replacements_.push_back(look);
    }
    // NoLook goes last, after every look that may replace the found one, when the found look may
    // simply be taken away.
    if (CanReplace(found, NoLook))
        replacements_.push_back(NoLook);
    // Signals are blocked while the list is refilled, so showCount runs once from the caller and
    // not for each clear and add; a previous choice no longer offered falls back to index 0.
    const QSignalBlocker quiet(replacement_);
    replacement_->clear();
    for (const Look look : replacements_)
        replacement_->addItem(SwatchOf(look, setup_.tribeColours), nameOf(look));
    // What was chosen stays chosen where it is still offered.
    replacement_->setCurrentIndex(std::max(0, IndexOf(replacements_, chosen)));
}

void ReplaceLookDialog::showCount()
{
    const ReplaceChoices chosen = choices();
    // Without a counter a default-constructed ReplaceCount is shown.
    const ReplaceCount counted = counter_ ? counter_(chosen) : ReplaceCount{};
    // Singular and plural texts are separate for translation; the village note is added only when
    // one or more villages would be removed.
    QString text = counted.cells == 1 ? tr("1 cell matches.") : tr("%1 cells match.").arg(counted.cells);
    if (counted.villagesRemoved == 1)
        text += u' ' + tr("1 village there will be removed.");
    else if (counted.villagesRemoved > 1)
        text += u' ' + tr("%1 villages there will be removed.").arg(counted.villagesRemoved);
    count_->setText(text);
    // Both tests are needed: a match count above zero for a pair CanReplace refuses still leaves
    // Replace disabled.
    replace_->setEnabled(counted.cells > 0 && CanReplace(chosen.from, chosen.to));
}

}  // namespace arvenna

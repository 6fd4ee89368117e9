/*
 * Builds the Offset dialog from the setup's map: two shift boxes, a wrap check box and a ground
 * chooser, placed in the shared reshape frame with its preview and note. Any change to a box, the
 * check box or the chooser runs update. update turns the choices into a reshape, redraws the
 * preview from a thumbnail made once in the constructor, and rewrites the note about lost
 * villages. The ground chooser is enabled only while wrapping is off.
 */
#include "OffsetMapDialog.h"

#include "ReshapeDialogParts.h"
#include "core/Look.h"
#include "generate/MapPreview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace arvenna {

namespace {

// A shift of up to a whole side each way; beyond it nothing more changes.
QSpinBox* ShiftBox(int side, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    // For a side of 40 cells, the box runs from -40 to 40.
    box->setRange(-side, side);
    box->setSuffix(QCoreApplication::translate("OffsetMapDialog", " cells"));
    return box;
}

}  // namespace

OffsetMapDialog::OffsetMapDialog(const MapDialogSetup& setup, QWidget* parent)
    : QDialog(parent), villages_(setup.villages)
{
    setWindowTitle(tr("Offset Map"));
    if (setup.map) {
        size_ = setup.map->size();
        thumbnail_ = MapThumbnail(*setup.map, ReshapePreviewSize, setup.tribeColours);
    }
    buildControls(setup);
    for (QSpinBox* box : {right_, down_})
        connect(box, &QSpinBox::valueChanged, this, &OffsetMapDialog::update);
    connect(wrap_, &QCheckBox::toggled, this, &OffsetMapDialog::update);
    connect(fill_, &QComboBox::currentIndexChanged, this, &OffsetMapDialog::update);
    connect(offset_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    // Run once directly, so the preview and note match the starting values before any signal
    // fires.
    update();
}

void OffsetMapDialog::buildControls(const MapDialogSetup& setup)
{
    right_ = ShiftBox(size_.width(), this);
    down_ = ShiftBox(size_.height(), this);
    wrap_ = new QCheckBox(tr("Wrap around the edges"), this);
    // Wrapping starts on, so the first update starts the fill chooser disabled.
    wrap_->setChecked(true);
    fill_ = GroundChooser(setup, PaletteEntry::Ocean, this);
    auto* form = new QFormLayout;
    form->addRow(tr("Right"), right_);
    form->addRow(tr("Down"), down_);
    form->addRow(QString(), wrap_);
    form->addRow(tr("Empty cells"), fill_);

    const ReshapeDialogFrame frame = LayOutReshapeDialog(this, form, tr("Offset"));
    preview_ = frame.preview;
    note_ = frame.note;
    offset_ = frame.accept;
    cancel_ = frame.cancel;
}

OffsetChoices OffsetMapDialog::choices() const
{
    // The fill is read back from the chooser's item data and turned into an entry by EntryAt.
    return {QPoint(right_->value(), down_->value()), wrap_->isChecked(), EntryAt(fill_->currentData().toInt())};
}

void OffsetMapDialog::update()
{
    const OffsetChoices chosen = choices();
    // With wrapping, no cell is left empty, so the ground matters only when wrapping is off.
    fill_->setEnabled(!chosen.wrap);
    const MapReshape reshape = OffsetBy(size_, chosen.by, chosen.wrap, GroundTile(chosen.fillEntry));
    // Redraws from the stored thumbnail rather than the map, so each change costs only a preview
    // of ReshapePreviewSize.
    previewImage_ = ReshapePreview(thumbnail_, size_, reshape, ReshapePreviewSize);
    preview_->setPixmap(QPixmap::fromImage(previewImage_));
    note_->setText(VillageLossNote(villages_, size_, reshape));
}

}  // namespace arvenna

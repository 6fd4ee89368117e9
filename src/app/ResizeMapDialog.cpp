/*
 * Holds the chosen width, height, anchor and fill ground in its controls and turns them into a
 * MapReshape each time one of them changes. The constructor builds the controls and connects every
 * one to update. It then calls showAnchor and update once, so the glyphs, preview and note start
 * out right. update draws the preview through ReshapePreview from a thumbnail taken once at
 * construction. tryResize closes the dialog only when there is no judge or the judge accepts the
 * chosen size.
 */
#include "ResizeMapDialog.h"

#include "ReshapeDialogParts.h"
#include "core/Look.h"
#include "generate/MapPreview.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

namespace arvenna {

namespace {

// The side of each anchor button, in pixels.
constexpr int AnchorButtonSide = 28;

// The glyph of the anchor grid's button at (column, row) while `anchor` is
// chosen: a dot on the anchor, arrows away from it on its neighbours, which
// is where the map grows.
QString AnchorGlyph(int column, int row, MapAnchor anchor)
{
    // Anchors number the 3 x 3 grid row by row, so the anchor's column is its index mod 3 and its
    // row is its index divided by 3. dx and dy are this button's offset from the anchor.
    const int dx = column - static_cast<int>(anchor) % 3;
    const int dy = row - static_cast<int>(anchor) / 3;
    static const QString Glyphs[3][3] = {
        {QStringLiteral("\u2196"), QStringLiteral("\u2191"), QStringLiteral("\u2197")},
        {QStringLiteral("\u2190"), QStringLiteral("\u25cf"), QStringLiteral("\u2192")},
        {QStringLiteral("\u2199"), QStringLiteral("\u2193"), QStringLiteral("\u2198")},
    };
    // Buttons more than one step from the anchor stay blank. For example, with anchor 0 (top
    // left), the button at column 2, row 0 has dx 2 and gets no glyph.
    if (dx < -1 || dx > 1 || dy < -1 || dy > 1)
        return {};
    // The offsets -1..1 index the table row and column, so the anchor itself gets the middle
    // entry.
    return Glyphs[dy + 1][dx + 1];
}

QSpinBox* SideBox(int value, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    // The range runs from 1 to 32767, the largest 16-bit value. QSpinBox clamps a value outside it
    // into the range, such as the -1 of the invalid size left when no map is given.
    box->setRange(1, std::numeric_limits<std::int16_t>::max());
    box->setValue(value);
    return box;
}

}  // namespace

ResizeMapDialog::ResizeMapDialog(const MapDialogSetup& setup, Platform::ResizeJudge judge, QWidget* parent)
    : QDialog(parent), judge_(std::move(judge)), villages_(setup.villages)
{
    setWindowTitle(tr("Resize Map"));
    // Without a map, from_ stays an invalid size and the thumbnail stays empty, so the preview
    // shows only its background.
    if (setup.map) {
        from_ = setup.map->size();
        thumbnail_ = MapThumbnail(*setup.map, ReshapePreviewSize, setup.tribeColours);
    }
    // The controls are built first, because the connections below use their pointers.
    buildControls(setup);
    for (QSpinBox* box : {width_, height_})
        connect(box, &QSpinBox::valueChanged, this, &ResizeMapDialog::update);
    // A click changes the checked anchor, so the glyphs are redrawn along with the preview.
    connect(anchorGroup_, &QButtonGroup::idClicked, this, [this] {
        showAnchor();
        update();
    });
    connect(fill_, &QComboBox::currentIndexChanged, this, &ResizeMapDialog::update);
    connect(resize_, &QPushButton::clicked, this, &ResizeMapDialog::tryResize);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    // setChecked in buildAnchorGrid raises no click, so the first glyphs and the first preview are
    // drawn here.
    showAnchor();
    update();
}

void ResizeMapDialog::buildControls(const MapDialogSetup& setup)
{
    width_ = SideBox(from_.width(), this);
    height_ = SideBox(from_.height(), this);
    // New cells default to Ocean.
    fill_ = GroundChooser(setup, PaletteEntry::Ocean, this);
    auto* form = new QFormLayout;
    form->addRow(tr("Width"), width_);
    form->addRow(tr("Height"), height_);
    form->addRow(tr("Anchor"), buildAnchorGrid());
    form->addRow(tr("New cells"), fill_);

    // Keeps the frame's controls: update writes to preview_ and note_, and the constructor
    // connects resize_ and cancel_.
    const ReshapeDialogFrame frame = LayOutReshapeDialog(this, form, tr("Resize"));
    preview_ = frame.preview;
    note_ = frame.note;
    resize_ = frame.accept;
    cancel_ = frame.cancel;
}

QWidget* ResizeMapDialog::buildAnchorGrid()
{
    auto* grid = new QWidget(this);
    auto* layout = new QGridLayout(grid);
    layout->setSpacing(2);
    layout->setContentsMargins(0, 0, 0, 0);
    anchorGroup_ = new QButtonGroup(this);
    // Exclusive, so checking one anchor unchecks the others.
    anchorGroup_->setExclusive(true);
    static const char* const Names[MapAnchorCount] = {
        QT_TR_NOOP("north-west"), QT_TR_NOOP("north"),  QT_TR_NOOP("north-east"),
        QT_TR_NOOP("west"),       QT_TR_NOOP("middle"), QT_TR_NOOP("east"),
        QT_TR_NOOP("south-west"), QT_TR_NOOP("south"),  QT_TR_NOOP("south-east"),
    };
    for (int i = 0; i < MapAnchorCount; ++i) {
        auto* button = new QToolButton(grid);
        button->setCheckable(true);
        button->setFixedSize(AnchorButtonSide, AnchorButtonSide);
        button->setToolTip(tr("Keep the %1 of the map in place").arg(tr(Names[i])));
        // Button id i is the anchor's index, placed in row i / 3 and column i % 3, as AnchorGlyph
        // expects.
        anchorGroup_->addButton(button, i);
        layout->addWidget(button, i / 3, i % 3);
        anchors_[i] = button;
    }
    anchors_[static_cast<std::size_t>(MapAnchor::Centre)]->setChecked(true);
    return grid;
}

void ResizeMapDialog::showAnchor()
{
    // The checked button's id is the anchor's index.
    const auto anchor = static_cast<MapAnchor>(anchorGroup_->checkedId());
    for (int i = 0; i < MapAnchorCount; ++i)
        anchors_[i]->setText(AnchorGlyph(i % 3, i / 3, anchor));
}

ResizeChoices ResizeMapDialog::choices() const
{
    // The fill is read back from the entry index that GroundChooser stored as item data.
    return {QSize(width_->value(), height_->value()), static_cast<MapAnchor>(anchorGroup_->checkedId()),
            EntryAt(fill_->currentData().toInt())};
}

void ResizeMapDialog::update()
{
    const ResizeChoices chosen = choices();
    // Every change recomputes the whole reshape, then the preview and the note, from the current
    // choices.
    const MapReshape reshape = ResizeTo(from_, chosen.size, chosen.anchor, GroundTile(chosen.fillEntry));
    previewImage_ = ReshapePreview(thumbnail_, from_, reshape, ReshapePreviewSize);
    preview_->setPixmap(QPixmap::fromImage(previewImage_));

    const QString lost = VillageLossNote(villages_, from_, reshape);
    // The note gives the map's current size, followed after a space by the village note when any
    // village would be lost.
    note_->setText(tr("Now %1 x %2 cells.").arg(from_.width()).arg(from_.height())
                   + (lost.isEmpty() ? QString() : u' ' + lost));
}

void ResizeMapDialog::tryResize()
{
    // Without a judge, any size is accepted. A refused size leaves the dialog open.
    if (!judge_ || judge_(choices().size))
        accept();
}

}  // namespace arvenna

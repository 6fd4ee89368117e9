/*
 * Builds the pieces that the resize and offset dialogs share: a flat-colour preview of a reshaped
 * map, a note on the villages a reshape would remove, a list of grounds with colour swatches, and
 * the common dialog layout. ReshapePreview maps cells to pixels through one scale and one origin,
 * so the new map, the old map's place and both outlines line up. The callers put its image into
 * the frame's preview label, which has the fixed size ReshapePreviewSize. LayOutReshapeDialog puts
 * the caller's form into the dialog's layout, so the caller fills the form before handing it over.
 */
#include "ReshapeDialogParts.h"

#include "core/Look.h"
#include "generate/MapPreview.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace arvenna {

namespace {

const QColor Background(0x40, 0x40, 0x40);
const QColor NewEdge(Qt::white);
const QColor OldOutline(0xff, 0xd0, 0x40);
// The opacity of the old cells that lie outside the new map.
constexpr double FadedOpacity = 0.3;
// Caps the scale so that a small map is not blown up into large blocks: a 10 x 10 map in a 240 x
// 240 box gets 8 pixels a cell, not 23.8.
constexpr double MostPixelsPerCell = 8.0;
constexpr int SwatchSide = 12;

}  // namespace

QImage ReshapePreview(const QImage& thumbnail, QSize from, const MapReshape& reshape, QSize box)
{
    QImage preview(box, QImage::Format_RGB32);
    // If either size is empty, the function returns this background and nothing more.
    preview.fill(Background);
    if (from.isEmpty() || reshape.size.isEmpty())
        return preview;
    const QRect newMap(QPoint(0, 0), reshape.size);
    const QRect oldMap(reshape.shift, from);
    // With wrap, nothing lies outside the new map, so only the new map is shown. Without wrap, the
    // old map may stick out, so the union of both is shown.
    const QRect shown = reshape.wrap ? newMap : newMap | oldMap;
    // Cells to pixels, the whole of what is shown in the middle of the box.
    const double scale =
        std::min({(box.width() - 2.0) / shown.width(), (box.height() - 2.0) / shown.height(), MostPixelsPerCell});
    // The "- 2.0" in the scale leaves one pixel on each side for the outlines. Example: a
    // 240-pixel box and a shown area of 100 x 50 cells starting at (-10, 0) give the scale
    // min(2.38, 4.76, 8) = 2.38. The origin x is then (240 - 238) / 2 + 23.8 = 24.8, so cell -10
    // lands on pixel 1.
    const QPointF origin = QPointF(box.width() - shown.width() * scale, box.height() - shown.height() * scale) / 2.0
                           - QPointF(shown.topLeft()) * scale;
    const auto pixels = [&](const QRect& cells) {
        return QRectF(origin + QPointF(cells.topLeft()) * scale, QSizeF(cells.size()) * scale);
    };

    QPainter painter(&preview);
    const QRectF newArea = pixels(newMap);
    // The new map first gets the fill's colour all over. The thumbnail then covers the cells that
    // the old map keeps.
    painter.fillRect(newArea, QColor::fromRgb(LandPreviewColour(reshape.fill)));
    if (reshape.wrap) {
        // The map and its copies beside it, so that what leaves one edge comes in at the other.
        painter.setClipRect(newArea);
        // Draws the thumbnail at the old place, one map width to the left, one map height up, and
        // both shifted together. The clip keeps only what falls inside the new map.
        for (int dy = -1; dy <= 0; ++dy) {
            for (int dx = -1; dx <= 0; ++dx)
                painter.drawImage(pixels(oldMap.translated(dx * from.width(), dy * from.height())), thumbnail);
        }
        painter.setClipping(false);
    } else {
        // The whole old map is drawn faded first, then drawn again at full strength, clipped to
        // the new map. Only the cells that fall off stay faded.
        painter.setOpacity(FadedOpacity);
        painter.drawImage(pixels(oldMap), thumbnail);
        painter.setOpacity(1.0);
        painter.setClipRect(newArea);
        painter.drawImage(pixels(oldMap), thumbnail);
        painter.setClipping(false);
    }
    painter.setPen(QPen(NewEdge, 1));
    // Widening by half a pixel puts the 1-pixel line on the pixels just outside the filled area.
    painter.drawRect(newArea.adjusted(-0.5, -0.5, 0.5, 0.5));
    painter.setPen(QPen(OldOutline, 1, Qt::DashLine));
    // The old map's dashed outline is drawn last, so it stays visible over the new map.
    painter.drawRect(pixels(oldMap).adjusted(-0.5, -0.5, 0.5, 0.5));
    return preview;
}

QString VillageLossNote(const VillageList* villages, QSize from, const MapReshape& reshape)
{
    // Sums the per-tribe counts. A null list counts as no loss, which gives the empty note.
    int lost = 0;
    if (villages) {
        for (const int count : VillagesRemovedByTribe(*villages, from, reshape))
            lost += count;
    }
    if (lost == 0)
        return {};
    // The singular has its own text so that translations can word it on its own.
    return lost == 1 ? QCoreApplication::translate("ReshapeDialogParts", "1 village would be removed.")
                     : QCoreApplication::translate("ReshapeDialogParts", "%1 villages would be removed.").arg(lost);
}

QComboBox* GroundChooser(const MapDialogSetup& setup, PaletteEntry entry, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    // Adds one item per entry from Tundra to SeaLane. Each item carries its entry index as data,
    // which callers turn back into an entry with EntryAt.
    for (int ground = EntryIndex(PaletteEntry::Tundra); ground <= EntryIndex(PaletteEntry::SeaLane); ++ground) {
        QPixmap swatch(SwatchSide, SwatchSide);
        swatch.fill(QColor::fromRgb(LandPreviewColour(GroundTile(EntryAt(ground)))));
        box->addItem(QIcon(swatch), setup.entryNames.value(ground), ground);
    }
    // Selects the item whose data is the index of `entry`.
    box->setCurrentIndex(box->findData(EntryIndex(entry)));
    return box;
}

ReshapeDialogFrame LayOutReshapeDialog(QDialog* dialog, QFormLayout* form, const QString& acceptText)
{
    ReshapeDialogFrame frame;
    frame.preview = new QLabel(dialog);
    // Same size as ReshapePreviewSize, the box that the resize dialog passes to ReshapePreview, so
    // the image fills the label exactly.
    frame.preview->setFixedSize(ReshapePreviewSize);
    frame.note = new QLabel(dialog);
    frame.note->setWordWrap(true);
    // Plain text, so the note is never read as rich text.
    frame.note->setTextFormat(Qt::PlainText);

    frame.accept = new QPushButton(acceptText, dialog);
    frame.accept->setDefault(true);
    frame.cancel = new QPushButton(QCoreApplication::translate("arvenna::ReshapeDialog", "Cancel"), dialog);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(frame.accept);
    buttons->addWidget(frame.cancel);

    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addWidget(frame.note);
    left->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addWidget(frame.preview);
    // Built on `dialog`, this layout becomes the dialog's layout and takes the nested layouts, the
    // form included.
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(top);
    layout->addLayout(buttons);
    return frame;
}

}  // namespace arvenna

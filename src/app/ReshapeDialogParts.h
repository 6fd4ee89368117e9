#pragma once

#include "core/MapReshape.h"
#include "core/Platform.h"

#include <QImage>
#include <QSize>

class QComboBox;
class QDialog;
class QFormLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace arvenna {

// What the resize and offset dialogs share.

// The room of their previews, in pixels.
constexpr QSize ReshapePreviewSize(240, 240);

// The map after `reshape` in flat colours, fitted into `box`: `thumbnail`
// (MapThumbnail of the map of `from` cells) at its new place, the cells that
// fall off faded outside the new map's edge, the new cells in the fill's
// colour, and the old map's outline dashed.
QImage ReshapePreview(const QImage& thumbnail, QSize from, const MapReshape& reshape, QSize box);

// What the dialogs say of the villages a reshape of a map of `from` would
// remove; empty when it removes none.
QString VillageLossNote(const VillageList* villages, QSize from, const MapReshape& reshape);

// A list of the grounds (palette entries 0..10) by the palette's names, each
// with its colour, `entry` chosen.
QComboBox* GroundChooser(const MapDialogSetup& setup, PaletteEntry entry, QWidget* parent);

// The controls every reshape dialog lays out the same way around its form.
struct ReshapeDialogFrame {
    QLabel* preview = nullptr;
    QLabel* note = nullptr;
    QPushButton* accept = nullptr;
    QPushButton* cancel = nullptr;
};

// Lays out `dialog`: `form` with the note under it on the left, the preview
// on the right, and the accepting button (`acceptText`, the default) beside
// Cancel below.
ReshapeDialogFrame LayOutReshapeDialog(QDialog* dialog, QFormLayout* form, const QString& acceptText);

}  // namespace arvenna

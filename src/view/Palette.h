#pragma once

#include "core/PaletteEntry.h"
#include "core/PictureSets.h"

#include <QColor>
#include <QImage>
#include <QPoint>

namespace arvenna {

// Top-left corner of a palette entry's picture on the palette surface.
QPoint PalettePicturePosition(PaletteEntry entry);

// The palette surface: the sixteen entries in two columns of eight over the
// background, overlays as masks with AND and pictures with OR.
QImage DrawPalette(const PictureSets& pictures, QSize surfaceSize, QColor background);

}  // namespace arvenna

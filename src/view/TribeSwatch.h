#pragma once

#include "core/TerrainCatalog.h"

#include <QImage>
#include <QRgb>

#include <array>

namespace arvenna {

// Each tribe's colour: the mean colour of the pixels of its village picture
// that not every tribe shares (the clearing and the walls that all villages
// have are left out), so that it is the colour that tells the tribe apart.
// A tribe without a picture gets grey. By tribe number; entry 0 is unused.
std::array<QRgb, TribeCount + 1> TribeColours(const std::array<Tribe, TribeCount + 1>& tribes);

// The tribe's village picture drawn with its mask on a square of `colour`,
// `side` pixels wide: the tribe chooser's picture of it.
QImage TribeSwatch(const Tribe& tribe, QRgb colour, int side);

}  // namespace arvenna

#pragma once

#include "core/TerrainCatalog.h"

#include <QImage>
#include <QRgb>

#include <array>

namespace arvenna {

// The tribe's village picture drawn with its mask on a square of `colour`,
// `side` pixels wide: the tribe chooser's picture of it, on the tribe's
// colour (TerrainCatalog::tribeColours).
QImage TribeSwatch(const Tribe& tribe, QRgb colour, int side);

}  // namespace arvenna

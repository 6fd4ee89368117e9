#pragma once

#include "TerrainCatalog.h"

namespace arvenna {

// Each tribe's colour: the mean colour of the pixels of its village picture
// that not every tribe shares (the clearing and the walls that all villages
// have are left out), so that it is the colour that tells the tribe apart.
// A tribe without a picture gets NoTribeColour.
TribeColourTable TribeColours(const TribeTable& tribes);

}  // namespace arvenna

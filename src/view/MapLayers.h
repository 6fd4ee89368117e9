#pragma once

#include "CellLook.h"

#include <QRgb>

namespace arvenna {

// What the map view shows of each cell: a hidden layer is not drawn, though
// it stays in the map and can still be painted; the grid draws a thin line
// along the top and left edge of every cell. None of it is in the map file.
struct MapLayers {
    bool forests = true;
    bool relief = true;  // hills and mountains
    bool rivers = true;
    bool villages = true;
    bool grid = false;

    bool allShown() const { return forests && relief && rivers && villages; }
    friend bool operator==(const MapLayers&, const MapLayers&) = default;
};

// `look` without the layers that `layers` hides.
inline CellLook ShownLook(CellLook look, const MapLayers& layers)
{
    if (!layers.forests)
        look.forest = false;
    if (!layers.relief)
        look.relief = CellLook::NoOverlay;
    if (!layers.rivers) {
        look.river = CellLook::NoOverlay;
        look.mouth = CellLook::NoOverlay;
    }
    if (!layers.villages)
        look.tribe = 0;
    return look;
}

}  // namespace arvenna

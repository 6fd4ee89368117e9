#include "ChangeKind.h"

namespace arvenna {

namespace {

// The ground as one number: the land terrains 0..7, the special terrains after them.
int GroundOf(const Tile& t)
{
    return t.kind == SpecialTerrain ? LandTerrainCount + t.terrain : t.terrain;
}

// 0 none, 1 the minor overlay (hills, minor river), 2 the major one.
int OverlayLevel(bool present, const Tile& t)
{
    return present ? 1 + t.major : 0;
}

}  // namespace

CellChanges ChangesBetween(const Tile& a, const Tile& b)
{
    CellChanges changes;
    if (a == b)
        return changes;
    if (GroundOf(a) != GroundOf(b))
        changes |= ChangeKind::Ground;
    if ((a.kind == ForestedLand) != (b.kind == ForestedLand))
        changes |= ChangeKind::Forest;
    if (OverlayLevel(a.hills, a) != OverlayLevel(b.hills, b))
        changes |= ChangeKind::Relief;
    if (OverlayLevel(a.river, a) != OverlayLevel(b.river, b))
        changes |= ChangeKind::River;
    // The major flag on a cell with neither hills nor river shows nothing, yet
    // the map file keeps it: it counts with the relief, whose choice it makes.
    if (!a.hills && !a.river && !b.hills && !b.river && a.major != b.major)
        changes |= ChangeKind::Relief;
    if ((a.tribe != 0) != (b.tribe != 0))
        changes |= ChangeKind::Village;
    else if (a.tribe != b.tribe)
        changes |= ChangeKind::Tribe;
    return changes;
}

}  // namespace arvenna

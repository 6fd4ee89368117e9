#pragma once

#include "MapGrid.h"
#include "VillageList.h"

#include <QPoint>
#include <QSize>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace arvenna {

// The side or corner of a map that stays in place when it is resized, in the
// order of the resize dialog's 3 x 3 grid, row by row.
enum class MapAnchor { NorthWest, North, NorthEast, West, Centre, East, SouthWest, South, SouthEast };
constexpr int MapAnchorCount = 9;

// A change of the whole map's size or place: the map takes `size`, and the
// cell that stood at p stands at p + shift. With `wrap` (the size stays) a
// cell pushed over one edge comes in at the other; without it the cell falls
// off, and the cells that come from nowhere take `fill`. Villages travel with
// their cells.
struct MapReshape {
    QSize size;
    QPoint shift;
    bool wrap = false;
    Tile fill = OceanTile;

    friend bool operator==(const MapReshape&, const MapReshape&) = default;
};

// A resize to `to` that keeps the anchored side in place. Along an axis the
// anchor centres, the difference is shared and the odd cell goes to the east
// or south side, so that a grow and the shrink back meet the same cells.
MapReshape ResizeTo(QSize from, QSize to, MapAnchor anchor, Tile fill);

// Every cell moved by `by`; with wrap the shift is taken round the map's size.
MapReshape OffsetBy(QSize size, QPoint by, bool wrap, Tile fill);

// Whether the reshape leaves a map of `from` as it is.
bool ChangesNothing(const MapReshape& reshape, QSize from);

// Where cell `at` of a map of `from` stands after the reshape; none when it
// falls off (or lay off the map already).
std::optional<QPoint> ReshapedCell(const MapReshape& reshape, QSize from, QPoint at);

// The map after the reshape. Cells keep their village marks.
MapGrid ReshapedGrid(const MapGrid& grid, const MapReshape& reshape);

// The cells of `grid` that the reshape drops, row by row: what taking it
// back needs besides the map after it.
std::vector<Tile> DroppedCells(const MapGrid& grid, const MapReshape& reshape);

// The map before the reshape, of size `from`, from the map after it and the
// cells it dropped.
MapGrid UnreshapedGrid(const MapGrid& after, QSize from, const MapReshape& reshape, const std::vector<Tile>& dropped);

// The village list after a reshape: every entry moves with its cell and keeps
// its order; an entry whose cell falls off is removed, and so is one that lay
// off the map already (entries of a village file may), since the map it lay
// beyond is no more.
struct MovedVillages {
    static constexpr std::int32_t Removed = -1;
    VillageList villages;
    std::vector<std::int32_t> positions;  // the new position of each old entry, or Removed
};
MovedVillages MoveVillages(const VillageList& villages, QSize from, const MapReshape& reshape);

// The entries a reshape removes, by tribe number (1..8; index 0 counts
// entries of no known tribe).
using TribeCounts = std::array<int, TribeCount + 1>;
TribeCounts VillagesRemovedByTribe(const VillageList& villages, QSize from, const MapReshape& reshape);

}  // namespace arvenna

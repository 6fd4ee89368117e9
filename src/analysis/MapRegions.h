#pragma once

#include "core/MapGrid.h"

#include <QPoint>

#include <cstdint>
#include <vector>

namespace arvenna {

// What a region of the map is: a landmass (an island or a continent), open
// sea, or a lake.
enum class RegionKind : std::uint8_t { Land, Sea, Lake };

struct MapRegion {
    RegionKind kind = RegionKind::Land;
    int firstCell = 0;  // its first cell in map order, as y * width + x
    int cells = 0;
    // 1 for the largest region of its kind, 2 for the next...; equal sizes
    // in map order.
    int rank = 0;

    friend bool operator==(const MapRegion&, const MapRegion&) = default;
};

// The land and water of a map split into regions of cells joined side by
// side: each landmass its own region, and each body of water (ocean, sea
// lane, and the undrawable terrains shown as ocean). Water that reaches the
// map's edge, directly or across arctic, is sea; water that land closes in
// is a lake. Arctic belongs to no region.
struct MapRegions {
    static constexpr std::int32_t NoRegion = -1;

    int width = 0;
    int height = 0;
    std::vector<std::int32_t> of;    // each cell's region, or NoRegion
    std::vector<MapRegion> regions;  // numbered in map order of their first cells

    std::int32_t regionAt(QPoint cell) const { return of[static_cast<std::size_t>(cell.y()) * width + cell.x()]; }
    int count(RegionKind kind) const;
    // The regions of a kind, largest first.
    std::vector<std::int32_t> largest(RegionKind kind, int most) const;
};

// Takes time in proportion to the cells; pure, so any thread may call it on
// its own copy of a map.
MapRegions FindRegions(const MapGrid& grid);

}  // namespace arvenna

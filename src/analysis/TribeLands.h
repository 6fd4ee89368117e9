#pragma once

#include "core/MapGrid.h"
#include "core/VillageList.h"

#include <QPoint>

#include <array>
#include <cstdint>
#include <vector>

namespace arvenna {

// Who holds a cell of land: no tribe, a tribe 1..8, or two or more tribes
// whose nearest villages are equally near.
constexpr std::uint8_t NoTribeLand = 0;
constexpr std::uint8_t SharedLand = TribeCount + 1;

// Each land cell held by the tribe whose nearest village is the fewest
// steps away over land (cells joined side by side). Land that no village
// reaches over land, and every cell that is not land, is held by none.
struct TribeLands {
    static constexpr std::int32_t NotReached = -1;

    int width = 0;
    std::vector<std::uint8_t> holder;               // each cell's NoTribeLand, tribe or SharedLand
    std::vector<std::int32_t> steps;                // steps over land to the nearest village, or NotReached
    std::array<long long, SharedLand + 1> cells{};  // land cells by holder

    std::uint8_t holderAt(QPoint cell) const { return holder[static_cast<std::size_t>(cell.y()) * width + cell.x()]; }
    std::int32_t stepsAt(QPoint cell) const { return steps[static_cast<std::size_t>(cell.y()) * width + cell.x()]; }
};

// The villages are the land cells that show one (a village the file put on
// water holds nothing). Takes time in proportion to the cells; pure, so any
// thread may call it on its own copy of a map.
TribeLands FindTribeLands(const MapGrid& grid);

}  // namespace arvenna

#pragma once

#include "core/MapGrid.h"

#include <cstdint>

namespace arvenna {

// Everything that decides how a cell looks: its ground and the overlays drawn
// over it, with the pictures that relief and river take from the neighbours.
struct CellLook {
    static constexpr int NoOverlay = -1;
    // Index of the ground picture: a land terrain 0..7, or the special
    // terrains from SpecialGround on.
    static constexpr int SpecialGround = LandTerrainCount;

    std::uint8_t ground = SpecialGround + Ocean;
    bool forest = false;                   // the forest of land terrain `ground`
    std::int8_t relief = NoOverlay;        // OverlayIndex(major, neighbour mask)
    std::int8_t river = NoOverlay;         // OverlayIndex(major, neighbour mask)
    std::uint8_t tribe = 0;                // 0 no village, 1..8

    // A distinct number for every distinct look, below 2^LookKeyBits.
    std::uint32_t key() const;

    friend bool operator==(const CellLook&, const CellLook&) = default;
};

constexpr int LookKeyBits = 21;

// Which of the four neighbours of (x, y) carry relief of the same `major`
// (hills join hills, mountains join mountains). Cells beyond the border never count.
int ReliefNeighbourMask(const MapGrid& grid, int x, int y);

// Which of the four neighbours of (x, y) carry a river of either kind.
int RiverNeighbourMask(const MapGrid& grid, int x, int y);

// The look of cell (x, y) of the grid.
CellLook LookOfCell(const MapGrid& grid, int x, int y);

}  // namespace arvenna

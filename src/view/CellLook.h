#pragma once

#include "core/MapGrid.h"

#include <cstdint>
#include <vector>

namespace arvenna {

// Everything that decides how a cell looks: its ground and the overlays drawn
// over it, with the pictures that relief and river take from the neighbours.
struct CellLook {
    static constexpr int NoOverlay = -1;
    // Index of the ground picture: a land terrain 0..7, or the special
    // terrains from SpecialGround on.
    static constexpr int SpecialGround = LandTerrainCount;

    std::uint8_t ground = SpecialGround + Ocean;
    bool forest = false;             // the forest of land terrain `ground`
    std::int8_t relief = NoOverlay;  // OverlayIndex(major, neighbour mask)
    std::int8_t river = NoOverlay;   // OverlayIndex(major, neighbour mask)
    std::uint8_t tribe = 0;          // 0 no village, 1..8
    // On a river's last cell beside the sea: MouthIndex(major, direction of
    // the sea), and `river` runs on into the sea as well.
    std::int8_t mouth = NoOverlay;

    // A distinct number for every distinct look, below 2^LookKeyBits.
    std::uint32_t key() const;
    // The look whose key() is `key`.
    static CellLook fromKey(std::uint32_t key);

    friend bool operator==(const CellLook&, const CellLook&) = default;
};

constexpr int LookKeyBits = 21;

// Which of the four neighbours of (x, y) carry relief of the same `major`
// (hills join hills, mountains join mountains). Cells beyond the border never count.
int ReliefNeighbourMask(const MapGrid& grid, int x, int y);

// Which of the four neighbours of (x, y) carry a river of either kind.
int RiverNeighbourMask(const MapGrid& grid, int x, int y);

// A river cell is a river's end beside the sea when at most one neighbour
// carries a river on land (or arctic) and at least one is ocean or sea lane.
// The sea lies straight on from the river where it can, else at the first
// water neighbour with a river flag of its own, else at the first water
// neighbour, in "NWSE" order. Given the masks of the neighbours with a river
// (any), with a river on land and of open water: the index 0..3 ("NWSE") of
// the sea's direction, or -1 when the cell is no river's end beside the sea.
int MouthDirection(int riverMask, int landRiverMask, int waterMask);

// The look of cell (x, y) of the grid.
CellLook LookOfCell(const MapGrid& grid, int x, int y);

// The keys of the looks of the cells in columns `left`..`right`, a row at a
// time: the same looks as LookOfCell, worked out with no branch on a cell's
// fields. On a map whose neighbours seldom look alike, the branches of
// LookOfCell would be mispredicted at almost every cell. Rows asked for one
// after another read each cell once.
class LookSweep {
public:
    // The grid must outlive the sweep and stay unchanged while it is used.
    LookSweep(const MapGrid& grid, int left, int right);

    // The keys of cells left..right of row y, the first at index 0.
    const std::vector<std::uint32_t>& keysOfRow(int y);

private:
    void readJoins(int y, std::vector<std::uint8_t>& joins) const;

    const MapGrid& grid_;
    int left_;
    int right_;
    int rowHere_ = -2;  // the row whose join bits `here_` holds
    // The rows y - 1, y and y + 1's parts in their neighbours' overlays,
    // with a column of 0 on either side.
    std::vector<std::uint8_t> above_;
    std::vector<std::uint8_t> here_;
    std::vector<std::uint8_t> below_;
    std::vector<std::uint32_t> keys_;
};

}  // namespace arvenna

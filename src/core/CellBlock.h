#pragma once

#include "CellSelection.h"
#include "Tile.h"
#include "VillageList.h"

#include <QPoint>
#include <QSize>

#include <cstdint>
#include <vector>

namespace arvenna {

// Cells taken from a map (copied, cut or lifted to move): the rectangle
// around them, which of its cells belong to the block, and the villages on
// them. Cells keep their ground, forest, relief and river (their tribe is
// 0); villages are listed apart, in the map's list order, at their place
// in the block. What depends on neighbours (river joins, forest patterns)
// follows from the cells wherever they land.
struct CellBlock {
    QSize size;
    std::vector<Tile> cells;           // row by row
    std::vector<std::uint8_t> taken;   // 1 where the cell belongs to the block, row by row
    VillageList villages;              // x and y inside the block

    bool empty() const { return size.isEmpty(); }
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * size.width() + x; }
    bool takes(int x, int y) const { return taken[index(x, y)] != 0; }
    // The cells that belong to the block, standing at `at` on a map of `mapSize`.
    CellSelection cellsAt(QPoint at, QSize mapSize) const;

    friend bool operator==(const CellBlock&, const CellBlock&) = default;
};

// How a block is turned: mirrored left to right or top to bottom, or a
// quarter turn either way.
enum class BlockTurn { FlipHorizontal, FlipVertical, RotateClockwise, RotateAnticlockwise };

CellBlock TurnedBlock(const CellBlock& block, BlockTurn turn);

// Where a block that stood at `at` stands after the turn, so that it keeps
// its middle (a quarter turn of an odd difference of sides leans to the top left).
QPoint TurnedOrigin(QSize size, QPoint at, BlockTurn turn);

// Where a block of `size` whose top left corner would stand on `wanted`
// stands when it keeps to a map of `mapSize` cells: wholly on it when it
// fits, else covering the map whole on the side where it is too large.
QPoint KeptOnMap(QPoint wanted, QSize size, QSize mapSize);

}  // namespace arvenna

/*
 * Places, turns and keeps blocks of cells on a map. cellsAt turns a block's taken cells into a
 * selection at a map position. TurnedBlock moves cells, taken marks and village places through one
 * cell mapping, so they stay together. TurnedOrigin and KeptOnMap then choose where the turned or
 * moved block stands.
 */
#include "CellBlock.h"

#include <algorithm>

namespace arvenna {

CellSelection CellBlock::cellsAt(QPoint at, QSize mapSize) const
{
    CellSelection selection(mapSize);
    // Row runs of taken cells, so that a rectangle costs a row each.
    for (int y = 0; y < size.height(); ++y) {
        int x = 0;
        while (x < size.width()) {
            if (!takes(x, y)) {
                ++x;
                continue;
            }
            const int left = x;
            // Extends the run over consecutive taken cells; x then rests on the first cell past
            // it, and the outer loop goes on from there.
            while (x < size.width() && takes(x, y))
                ++x;
            // Parts of the run off the map are cut away by combine.
            selection.combine(QRect(at.x() + left, at.y() + y, x - left, 1), SelectionCombine::Add);
        }
    }
    return selection;
}

namespace {

// Where cell (x, y) of a block of `size` goes with the turn.
QPoint TurnedCell(QSize size, int x, int y, BlockTurn turn)
{
    switch (turn) {
    case BlockTurn::FlipHorizontal:
        return {size.width() - 1 - x, y};
    case BlockTurn::FlipVertical:
        return {x, size.height() - 1 - y};
    case BlockTurn::RotateClockwise:
        // For a block 3 wide and 2 high, cell (0, 0) goes to (1, 0) in the result, which is 2 wide
        // and 3 high.
        return {size.height() - 1 - y, x};
    case BlockTurn::RotateAnticlockwise:
        return {y, size.width() - 1 - x};
    }
    return {x, y};
}

bool Quarter(BlockTurn turn)
{
    return turn == BlockTurn::RotateClockwise || turn == BlockTurn::RotateAnticlockwise;
}

}  // namespace

CellBlock TurnedBlock(const CellBlock& block, BlockTurn turn)
{
    CellBlock turned;
    // A quarter turn swaps width and height; the numbers of cells and marks stay the same.
    turned.size = Quarter(turn) ? block.size.transposed() : block.size;
    turned.cells.resize(block.cells.size());
    turned.taken.resize(block.taken.size());
    for (int y = 0; y < block.size.height(); ++y) {
        for (int x = 0; x < block.size.width(); ++x) {
            const QPoint to = TurnedCell(block.size, x, y, turn);
            turned.cells[turned.index(to.x(), to.y())] = block.cells[block.index(x, y)];
            turned.taken[turned.index(to.x(), to.y())] = block.taken[block.index(x, y)];
        }
    }
    turned.villages = block.villages;
    for (Village& village : turned.villages) {
        // Villages use the same mapping, measured against the block's size before the turn.
        const QPoint to = TurnedCell(block.size, village.x, village.y, turn);
        village.x = static_cast<std::int16_t>(to.x());
        village.y = static_cast<std::int16_t>(to.y());
    }
    return turned;
}

QPoint TurnedOrigin(QSize size, QPoint at, BlockTurn turn)
{
    if (!Quarter(turn))
        return at;
    // Shifts by half the difference of the sides: a block 5 wide and 2 high at (10, 10) becomes 2
    // wide and 5 high at (11, 9), because (2 - 5) / 2 truncates to -1.
    return at + QPoint((size.width() - size.height()) / 2, (size.height() - size.width()) / 2);
}

QPoint KeptOnMap(QPoint wanted, QSize size, QSize mapSize)
{
    const auto kept = [](int at, int side, int mapSide) {
        const int room = mapSide - side;
        // room is the slack left on this side. When it is negative, the range [room, 0] lets the
        // block cover the map: a side of 10 on a map side of 8 keeps at between -2 and 0.
        return std::clamp(at, std::min(0, room), std::max(0, room));
    };
    return {kept(wanted.x(), size.width(), mapSize.width()), kept(wanted.y(), size.height(), mapSize.height())};
}

}  // namespace arvenna

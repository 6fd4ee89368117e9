#pragma once

#include <cstdint>
#include <vector>

namespace arvenna {

// A cell in a breadth-first walk of a map, its column and row in one word
// (a map's sides fit 16 bits), so that the walk finds the neighbours of a
// cell without dividing its index by the width.
struct QueuedCell {
    std::uint32_t at;

    QueuedCell(int x, int y) : at(static_cast<std::uint32_t>(y) << 16 | static_cast<std::uint32_t>(x)) {}
    int x() const { return static_cast<int>(at & 0xFFFF); }
    int y() const { return static_cast<int>(at >> 16); }
    int index(int width) const { return y() * width + x(); }
};
using CellQueue = std::vector<QueuedCell>;

// Calls visit(neighbour, its index) for the cells joined to `cell` side by
// side on a width x height map: north, west, south, east.
template <typename Visit> void ForEachSideNeighbour(QueuedCell cell, int width, int height, Visit visit)
{
    const int x = cell.x();
    const int y = cell.y();
    const int index = y * width + x;
    if (y > 0)
        visit(QueuedCell(x, y - 1), index - width);
    if (x > 0)
        visit(QueuedCell(x - 1, y), index - 1);
    if (y < height - 1)
        visit(QueuedCell(x, y + 1), index + width);
    if (x < width - 1)
        visit(QueuedCell(x + 1, y), index + 1);
}

}  // namespace arvenna

#pragma once

#include "Tile.h"

#include <QSize>

#include <cstddef>
#include <vector>

namespace arvenna {

// The cells of the open map, addressed as grid[y][x]: row y, column x.
// Stored as one block, row by row, the order of the map file's layers.
class MapGrid {
public:
    MapGrid() = default;
    MapGrid(int width, int height, Tile fill = {})
        : width_(width), height_(height), cells_(static_cast<std::size_t>(width) * height, fill)
    {}

    int width() const { return width_; }
    int height() const { return height_; }
    QSize size() const { return {width_, height_}; }
    bool empty() const { return cells_.empty(); }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    Tile* operator[](int y) { return cells_.data() + static_cast<std::size_t>(y) * width_; }
    const Tile* operator[](int y) const { return cells_.data() + static_cast<std::size_t>(y) * width_; }

    Tile& at(int x, int y) { return (*this)[y][x]; }
    const Tile& at(int x, int y) const { return (*this)[y][x]; }

    std::vector<Tile>& cells() { return cells_; }
    const std::vector<Tile>& cells() const { return cells_; }

    friend bool operator==(const MapGrid&, const MapGrid&) = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Tile> cells_;
};

}  // namespace arvenna

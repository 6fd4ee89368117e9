#pragma once

#include "core/MapGrid.h"

#include <vector>

namespace arvenna {

// The land of a map split into islands: cells of land joined side by side.
struct Islands {
    std::vector<int> of;    // every cell's island, -1 for water and arctic
    std::vector<int> size;  // cells of each island
};

Islands FindIslands(const MapGrid& grid);

}  // namespace arvenna

#include "FloodFill.h"

#include <cstdint>

namespace arvenna {

std::vector<QPoint> FloodRegion(const MapGrid& grid, QPoint start)
{
    std::vector<QPoint> region;
    if (!grid.contains(start.x(), start.y()))
        return region;
    const int width = grid.width();
    const Tile like = grid.at(start.x(), start.y());
    std::vector<std::uint8_t> taken(grid.cells().size(), 0);
    const auto open = [&](int x, int y) {
        return !taken[static_cast<std::size_t>(y) * width + x] && SameTerrain(grid.at(x, y), like);
    };

    // Seeds of spans still to take; a seed may have been taken meanwhile.
    std::vector<QPoint> seeds{start};
    while (!seeds.empty()) {
        const QPoint seed = seeds.back();
        seeds.pop_back();
        const int y = seed.y();
        if (!open(seed.x(), y))
            continue;
        int left = seed.x();
        while (left > 0 && open(left - 1, y))
            --left;
        int right = seed.x();
        while (right < width - 1 && open(right + 1, y))
            ++right;
        for (int x = left; x <= right; ++x) {
            taken[static_cast<std::size_t>(y) * width + x] = 1;
            region.emplace_back(x, y);
        }
        // One seed for each run of open cells in the rows above and below.
        for (const int row : {y - 1, y + 1}) {
            if (row < 0 || row >= grid.height())
                continue;
            bool inRun = false;
            for (int x = left; x <= right; ++x) {
                const bool isOpen = open(x, row);
                if (isOpen && !inRun)
                    seeds.emplace_back(x, row);
                inRun = isOpen;
            }
        }
    }
    return region;
}

}  // namespace arvenna

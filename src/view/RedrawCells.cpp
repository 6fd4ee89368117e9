#include "RedrawCells.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <new>
#include <vector>

namespace arvenna {

namespace {

// A changed cell and its four neighbours, whose overlays join it.
void AddCellsAndNeighbours(MapChanges& redraw, const std::vector<QPoint>& cells, const QRect& map)
{
    static constexpr QPoint CellAndNeighbours[] = {{0, 0}, {0, -1}, {-1, 0}, {1, 0}, {0, 1}};
    // Each cell once: the cells as numbers, sorted, without repeats (a stroke
    // step changes a few dozen cells, where sorting beats hashing).
    std::vector<std::uint64_t> keys;
    keys.reserve(cells.size() * std::size(CellAndNeighbours));
    for (const QPoint cell : cells) {
        for (const QPoint step : CellAndNeighbours) {
            const QPoint near = cell + step;
            if (map.contains(near))
                keys.push_back(std::uint64_t(std::uint32_t(near.y())) << 32 | std::uint32_t(near.x()));
        }
    }
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    for (const std::uint64_t key : keys)
        redraw.add(QPoint(static_cast<int>(key & 0xFFFFFFFFu), static_cast<int>(key >> 32)));
}

}  // namespace

MapChanges CellsToRedraw(const MapChanges& changes, QSize mapCells)
{
    MapChanges redraw;
    if (changes.empty())
        return redraw;
    const QRect map(QPoint(0, 0), mapCells);
    const auto wholeArea = [&] {
        redraw.clear();
        redraw.addArea(changes.area.adjusted(-1, -1, 1, 1) & map);
    };
    if (!changes.listed()) {
        wholeArea();
        return redraw;
    }
    // Without memory for the list of cells, their area is drawn again.
    try {
        AddCellsAndNeighbours(redraw, changes.cells, map);
    } catch (const std::bad_alloc&) {
        wholeArea();
    }
    return redraw;
}

}  // namespace arvenna

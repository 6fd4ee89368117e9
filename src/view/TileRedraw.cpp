#include "TileRedraw.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

namespace arvenna {

void DrawTile(ViewState& view, int x, int y)
{
    TileRedraws& redraws = view.redraws;
    if (!redraws.wholeMap)
        redraws.cells.emplace_back(x, y);
}

void DrawAllTiles(ViewState& view)
{
    TileRedraws& redraws = view.redraws;
    redraws.clear();
    redraws.wholeMap = true;
}

void RedrawChanges(ViewState& view, MapDocument& document)
{
    const MapChanges changes = document.takeChanges();
    if (changes.wholeMap) {
        DrawAllTiles(view);
        return;
    }
    if (changes.empty() || view.redraws.wholeMap)
        return;
    const QRect map(0, 0, document.width(), document.height());
    if (!changes.listed()) {
        view.redraws.area |= changes.area.adjusted(-1, -1, 1, 1) & map;
        return;
    }
    // A changed cell and its four neighbours, whose overlays join it.
    static constexpr QPoint CellAndNeighbours[] = {{0, 0}, {0, -1}, {-1, 0}, {1, 0}, {0, 1}};
    // Each cell once: the cells as numbers, sorted, without repeats (a stroke
    // step changes a few dozen cells, where sorting beats hashing).
    std::vector<std::uint64_t> keys;
    keys.reserve(changes.cells.size() * std::size(CellAndNeighbours));
    for (const QPoint cell : changes.cells) {
        for (const QPoint step : CellAndNeighbours) {
            const QPoint near = cell + step;
            if (map.contains(near))
                keys.push_back(std::uint64_t(std::uint32_t(near.y())) << 32 | std::uint32_t(near.x()));
        }
    }
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    for (const std::uint64_t key : keys)
        DrawTile(view, static_cast<int>(key & 0xFFFFFFFFu), static_cast<int>(key >> 32));
}

}  // namespace arvenna

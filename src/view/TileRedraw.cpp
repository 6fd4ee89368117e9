#include "TileRedraw.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <new>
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

namespace {

// A changed cell and its four neighbours, whose overlays join it.
void RedrawCells(ViewState& view, const std::vector<QPoint>& cells, const QRect& map)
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
        DrawTile(view, static_cast<int>(key & 0xFFFFFFFFu), static_cast<int>(key >> 32));
}

}  // namespace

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
    const auto redrawArea = [&] { view.redraws.area |= changes.area.adjusted(-1, -1, 1, 1) & map; };
    if (!changes.listed()) {
        redrawArea();
        return;
    }
    // Without memory for the list of cells, their area is drawn again.
    try {
        RedrawCells(view, changes.cells, map);
    } catch (const std::bad_alloc&) {
        redrawArea();
    }
}

}  // namespace arvenna

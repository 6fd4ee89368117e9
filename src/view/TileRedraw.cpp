#include "TileRedraw.h"

#include <cstdint>
#include <unordered_set>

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
    // Each cell once, in the order of the changes.
    static constexpr QPoint CellAndNeighbours[] = {{0, 0}, {0, -1}, {-1, 0}, {1, 0}, {0, 1}};
    std::unordered_set<std::uint64_t> drawn;
    for (const QPoint cell : changes.cells) {
        for (const QPoint step : CellAndNeighbours) {
            const QPoint near = cell + step;
            const auto key = std::uint64_t(std::uint32_t(near.y())) << 32 | std::uint32_t(near.x());
            if (map.contains(near) && drawn.insert(key).second)
                DrawTile(view, near.x(), near.y());
        }
    }
}

}  // namespace arvenna

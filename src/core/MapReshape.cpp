/*
 * Turns a resize or offset into one MapReshape and carries it out on the tile grid and the village
 * list. ResizeTo and OffsetBy build the reshape. ReshapedCell moves one cell, and ReshapedGrid,
 * DroppedCells and MoveVillages apply the reshape. UnreshapedGrid takes it back from the grid
 * after it plus what DroppedCells returned. Every non-wrapping path measures the kept cells with
 * OverlapOf and walks the rows top to bottom, so the dropped cells are written and read back in
 * the same order.
 */
#include "MapReshape.h"

#include <algorithm>

namespace arvenna {

namespace {

// The offset of the old cells along one axis of `from` cells grown or shrunk
// to `to`: 0 keeps the near side, the whole difference the far side, and the
// middle shares it, rounding towards zero so that the odd cell is the far one.
int AxisShift(int from, int to, int side)
{
    // Side 0 is the west or north anchor, 1 the centre, 2 the east or south. For example, growing
    // 5 to 8 at the centre gives 3 / 2 = 1: one new cell comes in on the near side and two on the
    // far side. Shrinking 8 back to 5 gives -3 / 2 = -1, so one cell goes from the near side and
    // two from the far side, which are the same cells.
    const int difference = to - from;
    switch (side) {
    case 0:
        return 0;
    case 1:
        return difference / 2;
    default:
        return difference;
    }
}

// A remainder in 0..size-1 even for negative values, e.g. Wrapped(-1, 5) is 4, since C++ % keeps
// the dividend's sign. `size` must be positive.
int Wrapped(int value, int size)
{
    const int rest = value % size;
    return rest < 0 ? rest + size : rest;
}

// The cells of the map before that keep a place after a reshape without
// wrapping: columns [left, right) of rows [top, bottom), in the old map's cells.
struct Overlap {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    bool empty() const { return left >= right || top >= bottom; }
    bool hasRow(int y) const { return !empty() && y >= top && y < bottom; }
};

// An old column x is kept when 0 <= x + shift < new width. For example, width 5 shrunk to 3 with
// shift -1 keeps columns [1, 4). Either range may come out empty when the shift pushes every cell
// off.
Overlap OverlapOf(QSize from, const MapReshape& reshape)
{
    const QPoint s = reshape.shift;
    return {std::max(0, -s.x()), std::min(from.width(), reshape.size.width() - s.x()), std::max(0, -s.y()),
            std::min(from.height(), reshape.size.height() - s.y())};
}

// Copies row `source` of `width` cells into `target` turned right by `by` cells.
void RotateRow(const Tile* source, int width, int by, Tile* target)
{
    // The middle (width - by) % width starts the output at source[width - by], so source[i] lands
    // at target[(i + by) % width]. Taking it modulo width lets by = 0 copy the row unchanged.
    std::rotate_copy(source, source + (width - by) % width, source + width, target);
}

}  // namespace

MapReshape ResizeTo(QSize from, QSize to, MapAnchor anchor, Tile fill)
{
    const int index = static_cast<int>(anchor);
    // The new cells carry no village mark.
    fill.tribe = 0;
    return {to,
            QPoint(AxisShift(from.width(), to.width(), index % 3), AxisShift(from.height(), to.height(), index / 3)),
            false, fill};
}

MapReshape OffsetBy(QSize size, QPoint by, bool wrap, Tile fill)
{
    fill.tribe = 0;
    // Wrapping is left out for an empty map, where % by zero would be undefined.
    if (wrap && !size.isEmpty())
        by = QPoint(Wrapped(by.x(), size.width()), Wrapped(by.y(), size.height()));
    return {size, by, wrap, fill};
}

bool ChangesNothing(const MapReshape& reshape, QSize from)
{
    if (reshape.size != from)
        return false;
    // With wrap, a shift that is a whole number of map sizes brings every cell back to where it
    // was.
    if (!reshape.wrap || from.isEmpty())
        return reshape.shift.isNull();
    return Wrapped(reshape.shift.x(), from.width()) == 0 && Wrapped(reshape.shift.y(), from.height()) == 0;
}

std::optional<QPoint> ReshapedCell(const MapReshape& reshape, QSize from, QPoint at)
{
    // Cells outside the old map are never placed, so villages that lay beyond it are removed.
    if (at.x() < 0 || at.y() < 0 || at.x() >= from.width() || at.y() >= from.height())
        return std::nullopt;
    QPoint to = at + reshape.shift;
    if (reshape.wrap)
        to = QPoint(Wrapped(to.x(), reshape.size.width()), Wrapped(to.y(), reshape.size.height()));
    if (to.x() < 0 || to.y() < 0 || to.x() >= reshape.size.width() || to.y() >= reshape.size.height())
        return std::nullopt;
    return to;
}

MapGrid ReshapedGrid(const MapGrid& grid, const MapReshape& reshape)
{
    const int width = grid.width();
    // A wrapping reshape keeps the size, so the result takes the old dimensions and every cell
    // finds a place. Row y goes to row y + shift.y, turned by shift.x.
    if (reshape.wrap) {
        MapGrid result(width, grid.height());
        const int dx = Wrapped(reshape.shift.x(), width);
        for (int y = 0; y < grid.height(); ++y)
            RotateRow(grid[y], width, dx, result[Wrapped(y + reshape.shift.y(), grid.height())]);
        return result;
    }
    // Cells outside the overlap keep the fill.
    MapGrid result(reshape.size.width(), reshape.size.height(), reshape.fill);
    const Overlap kept = OverlapOf(grid.size(), reshape);
    if (kept.empty())
        return result;
    for (int y = kept.top; y < kept.bottom; ++y)
        std::copy(grid[y] + kept.left, grid[y] + kept.right,
                  result[y + reshape.shift.y()] + kept.left + reshape.shift.x());
    return result;
}

std::vector<Tile> DroppedCells(const MapGrid& grid, const MapReshape& reshape)
{
    if (reshape.wrap)
        return {};
    const Overlap kept = OverlapOf(grid.size(), reshape);
    // The kept cells are subtracted, so the reserve is the exact number of dropped cells.
    const std::size_t keptCells =
        kept.empty() ? 0 : static_cast<std::size_t>(kept.right - kept.left) * (kept.bottom - kept.top);
    std::vector<Tile> dropped;
    dropped.reserve(grid.cells().size() - keptCells);
    for (int y = 0; y < grid.height(); ++y) {
        const Tile* row = grid[y];
        if (!kept.hasRow(y)) {
            dropped.insert(dropped.end(), row, row + grid.width());
            continue;
        }
        dropped.insert(dropped.end(), row, row + kept.left);
        dropped.insert(dropped.end(), row + kept.right, row + grid.width());
    }
    return dropped;
}

MapGrid UnreshapedGrid(const MapGrid& after, QSize from, const MapReshape& reshape, const std::vector<Tile>& dropped)
{
    MapGrid before(from.width(), from.height());
    if (reshape.wrap) {
        const int width = from.width();
        // The inverse of the wrapping path: the same row pairing, turned back by -shift.x.
        const int dx = Wrapped(-reshape.shift.x(), width);
        for (int y = 0; y < from.height(); ++y)
            RotateRow(after[Wrapped(y + reshape.shift.y(), from.height())], width, dx, before[y]);
        return before;
    }
    const Overlap kept = OverlapOf(from, reshape);
    // `dropped` must be what DroppedCells gave for this reshape on a map of `from`. It is read in
    // the order it was written: whole rows outside the overlap, and otherwise the cells left of it
    // and then the cells right of it.
    auto next = dropped.begin();
    for (int y = 0; y < from.height(); ++y) {
        Tile* row = before[y];
        if (!kept.hasRow(y)) {
            std::copy_n(next, from.width(), row);
            next += from.width();
            continue;
        }
        std::copy_n(next, kept.left, row);
        next += kept.left;
        const Tile* source = after[y + reshape.shift.y()] + kept.left + reshape.shift.x();
        std::copy(source, source + (kept.right - kept.left), row + kept.left);
        std::copy_n(next, from.width() - kept.right, row + kept.right);
        next += from.width() - kept.right;
    }
    return before;
}

MovedVillages MoveVillages(const VillageList& villages, QSize from, const MapReshape& reshape)
{
    MovedVillages moved;
    moved.positions.reserve(villages.size());
    for (const Village& village : villages) {
        const std::optional<QPoint> to = ReshapedCell(reshape, from, QPoint(village.x, village.y));
        if (!to) {
            moved.positions.push_back(MovedVillages::Removed);
            continue;
        }
        // The kept entries are counted as they are appended, so this is the entry's index in the
        // new list.
        moved.positions.push_back(static_cast<std::int32_t>(moved.villages.size()));
        moved.villages.push_back({village.tribe, static_cast<std::int16_t>(to->x()), static_cast<std::int16_t>(to->y())});
    }
    return moved;
}

TribeCounts VillagesRemovedByTribe(const VillageList& villages, QSize from, const MapReshape& reshape)
{
    TribeCounts counts{};
    for (const Village& village : villages) {
        if (ReshapedCell(reshape, from, QPoint(village.x, village.y)))
            continue;
        // A tribe number outside 1..TribeCount would index past the counts, so it goes to slot 0.
        ++counts[village.tribe >= 1 && village.tribe <= TribeCount ? village.tribe : 0];
    }
    return counts;
}

}  // namespace arvenna

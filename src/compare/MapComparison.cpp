/*
 * Compares two map grids over the area they share from the top-left corner. It keeps a change byte
 * for each cell, with counts per row, per kind and in total, all kept consistent by going through
 * `set`. `next` and `previous` walk the changed cells in reading order, wrapping round and using
 * the row counts to skip clean rows. The `update` overloads recompute cells after either map is
 * edited. Cells beyond the smaller grid are never compared.
 */
#include "MapComparison.h"

#include <algorithm>

namespace arvenna {

namespace {

// Places in reading order as whole numbers: 2i is cell i, 2i - 1 the gap
// before it, so that a point off the map (left of a row, right of it, above
// or below the map) has a place between the cells too.
std::int64_t FloorHalf(std::int64_t value)
{
    // Rounds toward minus infinity, where `/` rounds toward zero: -1 gives -1, -3 gives -2 and 5
    // gives 2.
    return value >= 0 ? value / 2 : -((-value + 1) / 2);
}

}  // namespace

// 40x30 against 50x20 compares 40x20; `sameSize_` records whether the full sizes matched.
MapComparison::MapComparison(const MapGrid& mine, const MapGrid& other)
    : size_(std::min(mine.width(), other.width()), std::min(mine.height(), other.height())),
      sameSize_(mine.size() == other.size()),
      cells_(static_cast<std::size_t>(size_.width()) * static_cast<std::size_t>(size_.height()), 0),
      rowCounts_(static_cast<std::size_t>(size_.height()), 0)
{
    for (int y = 0; y < size_.height(); ++y) {
        const Tile* a = mine[y];
        const Tile* b = other[y];
        for (int x = 0; x < size_.width(); ++x) {
            // Equal cells are skipped; `cells_` starts at zero, so their counts stay at zero.
            if (!(a[x] == b[x]))
                set(x, y, ChangesBetween(a[x], b[x]));
        }
    }
}

CellChanges MapComparison::at(int x, int y) const
{
    // Outside the compared area there are no changes.
    if (x < 0 || y < 0 || x >= size_.width() || y >= size_.height())
        return {};
    return CellChanges(cells_[static_cast<std::size_t>(indexOf(x, y))]);
}

void MapComparison::set(int x, int y, CellChanges changes)
{
    std::uint8_t& cell = cells_[static_cast<std::size_t>(indexOf(x, y))];
    const CellChanges old(cell);
    // Returning early leaves every count untouched.
    if (old == changes)
        return;
    for (const ChangeKind kind : AllChangeKinds)
        kindCounts_[KindIndex(kind)] += int(changes.has(kind)) - int(old.has(kind));
    // +1 when the cell becomes changed, -1 when it becomes clean, 0 when only its kinds differ.
    const int delta = int(changes.any()) - int(old.any());
    changedCells_ += delta;
    rowCounts_[static_cast<std::size_t>(y)] += delta;
    cell = changes.bits();
}

std::optional<int> MapComparison::changeInRow(int y, int fromX, int step) const
{
    const std::uint8_t* row = cells_.data() + indexOf(0, y);
    // A `fromX` outside the row runs no loop and gives nothing.
    for (int x = fromX; x >= 0 && x < size_.width(); x += step) {
        if (row[x] != 0)
            return x;
    }
    return std::nullopt;
}

// With width 4: (2,1) is 2*6=12; (-1,1) is 2*4-1=7, the gap before cell 4; (9,1) is 2*8-1=15, the
// gap before row 2; any point above is -1; any point below is 2*width*height.
std::int64_t MapComparison::placeOf(QPoint from) const
{
    if (from.y() < 0)
        return -1;
    if (from.y() >= size_.height())
        return 2 * indexOf(0, size_.height());
    if (from.x() < 0)
        return 2 * indexOf(0, from.y()) - 1;
    if (from.x() >= size_.width())
        return 2 * indexOf(0, from.y() + 1) - 1;
    return 2 * indexOf(from.x(), from.y());
}

std::optional<QPoint> MapComparison::next(QPoint from) const
{
    if (changedCells_ == 0)
        return std::nullopt;
    const int width = size_.width();
    const int height = size_.height();
    // The first cell strictly after `from`: place 12 gives 6+1=7, gap 7 gives 3+1=4, and -1 gives
    // 0.
    const std::int64_t start = FloorHalf(placeOf(from)) + 1;
    // Past the last cell, the search wraps to the top.
    if (start < indexOf(0, height)) {
        const int startY = static_cast<int>(start / width);
        if (const auto x = changeInRow(startY, static_cast<int>(start % width), 1))
            return QPoint(*x, startY);
        for (int y = startY + 1; y < height; ++y) {
            if (rowCounts_[static_cast<std::size_t>(y)] > 0)
                return QPoint(*changeInRow(y, 0, 1), y);
        }
    }
    // Round again from the top: there is a change, at `from` or before it.
    for (int y = 0;; ++y) {
        // The loop always ends: `changedCells_` is above zero, so some row count is positive.
        if (rowCounts_[static_cast<std::size_t>(y)] > 0)
            return QPoint(*changeInRow(y, 0, 1), y);
    }
}

std::optional<QPoint> MapComparison::previous(QPoint from) const
{
    if (changedCells_ == 0)
        return std::nullopt;
    const int width = size_.width();
    const int height = size_.height();
    // The last cell strictly before `from`: place 12 gives 6-1=5, gap 7 gives 4-1=3, and below the
    // map gives the last cell.
    const std::int64_t start = FloorHalf(placeOf(from) + 1) - 1;
    if (start >= 0) {
        const int startY = static_cast<int>(start / width);
        if (const auto x = changeInRow(startY, static_cast<int>(start % width), -1))
            return QPoint(*x, startY);
        for (int y = startY - 1; y >= 0; --y) {
            if (rowCounts_[static_cast<std::size_t>(y)] > 0)
                return QPoint(*changeInRow(y, width - 1, -1), y);
        }
    }
    // Round again from the bottom.
    for (int y = height - 1;; --y) {
        // The loop always ends, for the same reason as in `next`.
        if (rowCounts_[static_cast<std::size_t>(y)] > 0)
            return QPoint(*changeInRow(y, width - 1, -1), y);
    }
}

std::vector<QPoint> MapComparison::changedCellList() const
{
    std::vector<QPoint> cells;
    // Reserves exactly the number of changed cells.
    cells.reserve(static_cast<std::size_t>(changedCells_));
    for (int y = 0; y < size_.height(); ++y) {
        if (rowCounts_[static_cast<std::size_t>(y)] == 0)
            continue;
        const std::uint8_t* row = cells_.data() + indexOf(0, y);
        for (int x = 0; x < size_.width(); ++x) {
            if (row[x] != 0)
                cells.emplace_back(x, y);
        }
    }
    return cells;
}

void MapComparison::update(const MapGrid& mine, const MapGrid& other, const QRect& area)
{
    // Clipped to the compared area; `bottom()` and `right()` are inclusive, which is why the loops
    // use <=.
    const QRect cells = area & QRect(QPoint(0, 0), size_);
    for (int y = cells.top(); y <= cells.bottom(); ++y) {
        for (int x = cells.left(); x <= cells.right(); ++x)
            set(x, y, ChangesBetween(mine.at(x, y), other.at(x, y)));
    }
}

void MapComparison::update(const MapGrid& mine, const MapGrid& other, const std::vector<QPoint>& cells)
{
    for (const QPoint& cell : cells) {
        // Cells outside the compared area are skipped.
        if (!QRect(QPoint(0, 0), size_).contains(cell))
            continue;
        set(cell.x(), cell.y(), ChangesBetween(mine.at(cell.x(), cell.y()), other.at(cell.x(), cell.y())));
    }
}

}  // namespace arvenna

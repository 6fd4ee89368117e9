#pragma once

#include "ChangeKind.h"

#include "core/MapGrid.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace arvenna {

// Two maps compared cell by cell: what differs in each cell, how many cells
// differ in each way, and the way from one changed cell to the next. Maps of
// different sizes are compared on the cells both have, from the top left.
// The cells' `tribe` fields carry the villages, as the map document keeps
// them; village entries off the map are compared by CompareVillagesOffMap.
//
// It keeps one byte a cell and a count a row, so that the next change from
// any cell is found by looking at a row or two and the rows' counts, never
// by a walk over the map, and an edit is compared again cell by cell.
class MapComparison {
public:
    MapComparison() = default;
    MapComparison(const MapGrid& mine, const MapGrid& other);

    // The cells compared: the part both maps have.
    QSize size() const { return size_; }
    // Whether the two maps have the same size.
    bool sameSize() const { return sameSize_; }

    // What differs in cell (x, y); nothing outside the cells compared.
    CellChanges at(int x, int y) const;
    bool changed(int x, int y) const { return at(x, y).any(); }

    // The cells that differ in any way, and those that differ in `kind`.
    std::int64_t changedCells() const { return changedCells_; }
    std::int64_t count(ChangeKind kind) const { return kindCounts_[KindIndex(kind)]; }
    bool same() const { return changedCells_ == 0; }

    // The first changed cell after `from` in reading order (row by row, each
    // left to right), going on from the top after the last cell; `from`
    // itself comes last. None when no cell differs. `from` may lie anywhere,
    // also off the map.
    std::optional<QPoint> next(QPoint from) const;
    // The same, going back: the changed cell before `from`.
    std::optional<QPoint> previous(QPoint from) const;

    // The changed cells in reading order.
    std::vector<QPoint> changedCellList() const;

    // Compares the cells of `area` again after either map changed there
    // (an edit, or cells taken from the other map). The maps must keep the
    // sizes they were compared with.
    void update(const MapGrid& mine, const MapGrid& other, const QRect& area);
    void update(const MapGrid& mine, const MapGrid& other, const std::vector<QPoint>& cells);

private:
    void set(int x, int y, CellChanges changes);
    std::int64_t indexOf(int x, int y) const { return std::int64_t(y) * size_.width() + x; }
    std::int64_t placeOf(QPoint from) const;
    std::optional<int> changeInRow(int y, int fromX, int step) const;

    QSize size_;
    bool sameSize_ = true;
    std::vector<std::uint8_t> cells_;  // CellChanges bits, row by row
    std::vector<std::int32_t> rowCounts_;
    std::array<std::int64_t, ChangeKindCount> kindCounts_{};
    std::int64_t changedCells_ = 0;
};

}  // namespace arvenna

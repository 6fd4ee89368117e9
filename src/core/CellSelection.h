#pragma once

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>

#include <bit>
#include <cstdint>
#include <vector>

namespace arvenna {

// How a new choice of cells meets the selection there is: it takes its
// place, adds to it, or is taken away from it.
enum class SelectionCombine { Replace, Add, Subtract };

// The selected cells of a map: one bit a cell, row by row, held only while
// some cell is selected, so that no selection costs nothing. Every cell lies
// on the map of mapSize(); bounds() is the smallest rectangle around them.
class CellSelection {
public:
    CellSelection() = default;
    // Nothing selected on a map of `mapSize` cells.
    explicit CellSelection(QSize mapSize) : size_(mapSize) {}

    QSize mapSize() const { return size_; }
    bool empty() const { return bounds_.isEmpty(); }
    const QRect& bounds() const { return bounds_; }
    bool contains(int x, int y) const
    {
        if (empty() || !bounds_.contains(x, y))
            return false;
        return (bits_[wordIndex(x, y)] >> (x % 64)) & 1U;
    }
    bool contains(QPoint cell) const { return contains(cell.x(), cell.y()); }
    // The number of cells selected.
    std::int64_t count() const;

    // `cells` (cut to the map) combined with the selection.
    void combine(const QRect& cells, SelectionCombine how);
    void combine(const CellSelection& cells, SelectionCombine how);
    // Selects the cells one by one (a region found cell by cell).
    void add(const std::vector<QPoint>& cells);
    void selectAll();
    void invert();
    void clear();

    // Calls run(y, left, end) for each run of selected cells of a row, the
    // cells left..end - 1, row by row from the top.
    template <typename Run> void forEachRun(Run run) const
    {
        if (empty())
            return;
        for (int y = bounds_.top(); y <= bounds_.bottom(); ++y) {
            const std::uint64_t* row = bits_.data() + static_cast<std::size_t>(y) * words_;
            int x = bounds_.left();
            const int end = bounds_.right() + 1;
            while (x < end) {
                x = nextBit(row, x, end, true);
                if (x >= end)
                    break;
                const int stop = nextBit(row, x, end, false);
                run(y, x, stop);
                x = stop;
            }
        }
    }

    // The cells as a region, for code that works on regions.
    QRegion region() const;

    // The selection after the map took `size` and the cell that stood at p
    // went to p + shift: the cells move with the map, those that leave it
    // are dropped.
    CellSelection reshaped(QSize size, QPoint shift) const;

    friend bool operator==(const CellSelection& a, const CellSelection& b);
    // The memory the selection holds, for the history's budget.
    std::size_t bytes() const { return sizeof(CellSelection) + bits_.capacity() * sizeof(std::uint64_t); }

private:
    std::size_t wordIndex(int x, int y) const
    {
        return static_cast<std::size_t>(y) * words_ + static_cast<std::size_t>(x / 64);
    }
    void set(int x, int y) { bits_[wordIndex(x, y)] |= std::uint64_t{1} << (x % 64); }
    // The first cell from `x` (before `end`) whose bit is `set`; `end` when none.
    static int nextBit(const std::uint64_t* row, int x, int end, bool set)
    {
        while (x < end) {
            std::uint64_t word = row[x / 64];
            if (!set)
                word = ~word;
            word >>= (x % 64);
            if (word != 0)
                return std::min(end, x + std::countr_zero(word));
            x = (x / 64 + 1) * 64;
        }
        return end;
    }
    void allocate();
    // Works the bounds out from the bits; gives the bits back when none is set.
    void findBounds();
    void setRow(int y, int left, int end, bool on);

    QSize size_;
    int words_ = 0;  // words a row
    std::vector<std::uint64_t> bits_;
    QRect bounds_;
};

}  // namespace arvenna

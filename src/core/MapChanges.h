#pragma once

#include <QPoint>
#include <QRect>

#include <algorithm>
#include <cstddef>
#include <new>
#include <vector>

namespace arvenna {

// Cells whose look changed, as the document announces them. A long list
// is given up for the rectangle around it: past that size a view repaints
// an area anyway, and a whole-map edit must not build a list of every cell.
struct MapChanges {
    static constexpr std::size_t MostListedCells = 4096;

    std::vector<QPoint> cells;  // while listed(): every cell changed; else empty
    QRect area;                 // the cells changed, in cell units

    bool empty() const { return area.isEmpty(); }

    void add(QPoint cell)
    {
        // Grown edge by edge: a fill adds a million cells one at a time.
        if (area.isEmpty()) {
            area = QRect(cell, QSize(1, 1));
        } else {
            area.setLeft(std::min(area.left(), cell.x()));
            area.setRight(std::max(area.right(), cell.x()));
            area.setTop(std::min(area.top(), cell.y()));
            area.setBottom(std::max(area.bottom(), cell.y()));
        }
        if (listGivenUp_)
            return;
        if (cells.size() == MostListedCells) {
            giveUpList();
            return;
        }
        // Never fails: without memory for the list, the area stands for it.
        try {
            cells.push_back(cell);
        } catch (const std::bad_alloc&) {
            giveUpList();
        }
    }
    // A block of cells, without a list.
    void addArea(const QRect& cells)
    {
        area |= cells;
        listGivenUp_ = true;
        this->cells.clear();
    }
    bool listed() const { return !listGivenUp_; }

    void clear() { *this = MapChanges{}; }

private:
    void giveUpList()
    {
        listGivenUp_ = true;
        cells.clear();
    }

    bool listGivenUp_ = false;
};

}  // namespace arvenna

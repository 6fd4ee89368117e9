#pragma once

#include <QPoint>
#include <QRect>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace arvenna {

// Cells whose look changed, as the document announces them. A long list
// is given up for the rectangle around it: past that size a view repaints
// an area anyway, and a whole-map edit must not build a list of every cell.
struct MapChanges {
    static constexpr std::size_t MostListedCells = 4096;

    std::vector<QPoint> cells;  // while listed(): every cell, each once; else empty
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
        if (cells.size() < MostListedCells)
            cells.push_back(cell);
        else if (!listGivenUp_) {
            listGivenUp_ = true;
            cells.clear();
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
    bool listGivenUp_ = false;
};

}  // namespace arvenna

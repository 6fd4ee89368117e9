/*
 * Keeps a selection of map cells as a bit grid, one 64-bit word for each 64 columns of a row,
 * together with a bounding rectangle. The bits are allocated only when cells are first set, and
 * clear() frees them; findBounds calls clear() once no bit is left. Adding widens the bounds by
 * union, while subtracting and inverting rescan the rows. Rectangles are cut to the map before
 * use, and selections of another size are reshaped to this one first.
 */
#include "CellSelection.h"

#include <algorithm>

namespace arvenna {

void CellSelection::allocate()
{
    if (!bits_.empty() || size_.isEmpty())
        return;
    // Rounds the columns up to whole words: a width of 100 takes 2 words a row.
    words_ = (size_.width() + 63) / 64;
    bits_.assign(static_cast<std::size_t>(words_) * static_cast<std::size_t>(size_.height()), 0);
}

void CellSelection::findBounds()
{
    int top = -1;
    int bottom = -1;
    int left = size_.width();
    int right = -1;
    for (int y = 0; y < size_.height() && !bits_.empty(); ++y) {
        const std::uint64_t* row = bits_.data() + static_cast<std::size_t>(y) * words_;
        int first = -1;
        int last = -1;
        for (int w = 0; w < words_; ++w) {
            if (row[w] == 0)
                continue;
            // The lowest bit of a row's first nonzero word gives its leftmost cell; a set bit 3 in
            // word 1 is column 67. Each later nonzero word moves last on, so last ends at the
            // highest set bit.
            if (first < 0)
                first = w * 64 + std::countr_zero(row[w]);
            last = w * 64 + 63 - std::countl_zero(row[w]);
        }
        if (first < 0)
            continue;
        if (top < 0)
            top = y;
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    if (top < 0) {
        clear();
        return;
    }
    // Built from two corners taken inclusively, so right and bottom are the last selected column
    // and row.
    bounds_ = QRect(QPoint(left, top), QPoint(right, bottom));
}

void CellSelection::setRow(int y, int left, int end, bool on)
{
    std::uint64_t* row = bits_.data() + static_cast<std::size_t>(y) * words_;
    for (int x = left; x < end;) {
        const int bit = x % 64;
        const int count = std::min(64 - bit, end - x);
        // A mask of count bits starting at bit; 64 is handled apart because shifting by 64 is
        // undefined. For x 60 and end 70, bits 60 to 63 of word 0 are set first, then 6 bits of
        // word 1.
        const std::uint64_t mask = (count == 64 ? ~std::uint64_t{0} : ((std::uint64_t{1} << count) - 1)) << bit;
        if (on)
            row[x / 64] |= mask;
        else
            row[x / 64] &= ~mask;
        x += count;
    }
}

std::int64_t CellSelection::count() const
{
    std::int64_t cells = 0;
    for (const std::uint64_t word : bits_)
        cells += std::popcount(word);
    return cells;
}

void CellSelection::combine(const QRect& cells, SelectionCombine how)
{
    // The rectangle is cut to the map first; Replace clears the selection even when nothing of the
    // rectangle is left.
    const QRect on = cells & QRect(QPoint(0, 0), size_);
    if (how == SelectionCombine::Replace)
        clear();
    if (on.isEmpty() || (how == SelectionCombine::Subtract && empty()))
        return;
    allocate();
    for (int y = on.top(); y <= on.bottom(); ++y)
        setRow(y, on.left(), on.right() + 1, how != SelectionCombine::Subtract);
    // Subtracting can shrink the bounds on any side, so they are recomputed; adding can only widen
    // them.
    if (how == SelectionCombine::Subtract)
        findBounds();
    else
        bounds_ = empty() ? on : bounds_ | on;
}

void CellSelection::combine(const CellSelection& cells, SelectionCombine how)
{
    if (how == SelectionCombine::Replace) {
        // Replace copies the other selection whole, then reshapes it with no shift when its size
        // differs from this one's.
        const QSize size = size_;
        *this = cells;
        if (size_ != size)
            *this = cells.reshaped(size, {});
        return;
    }
    if (cells.empty() || (how == SelectionCombine::Subtract && empty()))
        return;
    // The word-by-word operations below need both selections to share one layout.
    if (cells.size_ != size_) {
        combine(cells.reshaped(size_, {}), how);
        return;
    }
    allocate();
    for (std::size_t i = 0; i < bits_.size(); ++i) {
        if (how == SelectionCombine::Add)
            bits_[i] |= cells.bits_[i];
        else
            bits_[i] &= ~cells.bits_[i];
    }
    if (how == SelectionCombine::Add)
        bounds_ = empty() ? cells.bounds_ : bounds_ | cells.bounds_;
    else
        findBounds();
}

void CellSelection::add(const std::vector<QPoint>& cells)
{
    if (cells.empty())
        return;
    allocate();
    QRect added;
    for (const QPoint& cell : cells) {
        if (cell.x() < 0 || cell.y() < 0 || cell.x() >= size_.width() || cell.y() >= size_.height())
            continue;
        set(cell.x(), cell.y());
        // Only cells inside the map widen the bounds; if none are inside and nothing was selected
        // before, the bounds stay empty and the selection is cleared.
        added |= QRect(cell, QSize(1, 1));
    }
    bounds_ |= added;
    if (bounds_.isEmpty())
        clear();
}

void CellSelection::selectAll()
{
    combine(QRect(QPoint(0, 0), size_), SelectionCombine::Replace);
}

void CellSelection::invert()
{
    // With nothing selected there may be no bits to flip, so inverting selects every cell.
    if (empty()) {
        selectAll();
        return;
    }
    for (int y = 0; y < size_.height(); ++y) {
        std::uint64_t* row = bits_.data() + static_cast<std::size_t>(y) * words_;
        for (int w = 0; w < words_; ++w)
            row[w] = ~row[w];
        // The bits beyond the last column stay clear.
        const int tail = size_.width() % 64;
        if (tail != 0)
            row[words_ - 1] &= (std::uint64_t{1} << tail) - 1;
    }
    findBounds();
}

void CellSelection::clear()
{
    bits_ = {};
    words_ = 0;
    bounds_ = {};
}

QRegion CellSelection::region() const
{
    // Row runs are y-x sorted bands of one row, the order setRects takes.
    std::vector<QRect> runs;
    forEachRun([&runs](int y, int left, int end) { runs.emplace_back(left, y, end - left, 1); });
    QRegion region;
    if (!runs.empty())
        region.setRects(runs.data(), static_cast<int>(runs.size()));
    return region;
}

CellSelection CellSelection::reshaped(QSize size, QPoint shift) const
{
    CellSelection moved(size);
    const QRect map(QPoint(0, 0), size);
    // Each run is shifted and cut to the new map; runs wholly off it are dropped, and bits are
    // allocated only when some run lands.
    forEachRun([&](int y, int left, int end) {
        const QRect run = QRect(left + shift.x(), y + shift.y(), end - left, 1) & map;
        if (run.isEmpty())
            return;
        moved.allocate();
        moved.setRow(run.top(), run.left(), run.right() + 1, true);
        moved.bounds_ |= run;
    });
    return moved;
}

bool operator==(const CellSelection& a, const CellSelection& b)
{
    // Size and bounds are compared first; the words are compared only when a is not empty, since
    // an empty selection may hold no words at all.
    if (a.size_ != b.size_ || a.bounds_ != b.bounds_)
        return false;
    return a.empty() || a.bits_ == b.bits_;
}

}  // namespace arvenna

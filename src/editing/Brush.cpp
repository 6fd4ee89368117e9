/*
 * Turns a brush shape and size into rows of cell offsets around the cursor cell, and keeps the
 * brush fields of ToolSettings in step with the Brush menu and the size keys. BrushRows is the
 * only place a shape is worked out: BrushCoverage flattens its rows into offsets and BrushReach
 * takes their largest distance, so both follow any change to the rows. The setters only write
 * brushShape and brushSize, which BrushName reads back.
 */
#include "Brush.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>

namespace arvenna {

namespace {

std::vector<BrushRow> SquareRows(int size)
{
    // For size 4, first is -2 and last is 1, so offsets -1 and 0 are the middle two and the cursor
    // cell is the lower right of them; for size 3 the offsets run -1..1.
    const int first = -(size / 2);
    const int last = first + size - 1;
    std::vector<BrushRow> rows;
    rows.reserve(static_cast<std::size_t>(size));
    for (int dy = first; dy <= last; ++dy)
        rows.push_back({dy, first, last});
    return rows;
}

// Measured in half cells from the brush's centre, where a cell's middle lies
// at 2 * offset (odd sizes) or 2 * offset + 1 (even sizes, centred on a corner).
std::vector<BrushRow> DiscRows(int size)
{
    const int first = -(size / 2);
    const int last = first + size - 1;
    const int shift = size % 2 == 0 ? 1 : 0;
    std::vector<BrushRow> rows;
    rows.reserve(static_cast<std::size_t>(size));
    for (int dy = first; dy <= last; ++dy) {
        const int v = 2 * dy + shift;
        int left = 0;
        // Widens the row leftwards while the next cell's middle still lies within size half cells
        // of the centre, never past first. For size 5, row dy -2 has v = -4: offset -1 gives 4 +
        // 16 = 20 <= 25 and offset -2 gives 32 > 25, so the row is -1..1.
        while (left > first && (2 * (left - 1) + shift) * (2 * (left - 1) + shift) + v * v <= size * size)
            --left;
        // The row's cells lie symmetric about the centre.
        const int right = -left - shift;
        if ((2 * left + shift) * (2 * left + shift) + v * v <= size * size)
            rows.push_back({dy, left, right});
    }
    return rows;
}

// Five cells: the cursor cell and its four neighbours.
std::vector<BrushRow> CrossRows()
{
    return {{-1, 0, 0}, {0, -1, 1}, {1, 0, 0}};
}

}  // namespace

std::vector<BrushRow> BrushRows(BrushShape shape, int size)
{
    // Sizes outside 1..15 go to the nearer end, so a size of 0 paints one cell.
    size = std::clamp(size, SmallestBrushSize, LargestBrushSize);
    switch (shape) {
    case BrushShape::Cross:
        return CrossRows();
    case BrushShape::Round:
        return DiscRows(size);
    case BrushShape::Square:
        break;
    }
    // Square, and any shape value the switch does not name, takes the square rows.
    return SquareRows(size);
}

std::vector<QPoint> BrushCoverage(BrushShape shape, int size)
{
    std::vector<QPoint> cells;
    for (const BrushRow& row : BrushRows(shape, size)) {
        for (int dx = row.left; dx <= row.right; ++dx)
            cells.emplace_back(dx, row.dy);
    }
    return cells;
}

int BrushReach(BrushShape shape, int size)
{
    int reach = 0;
    for (const BrushRow& row : BrushRows(shape, size))
        reach = std::max({reach, std::abs(row.dy), std::abs(row.left), std::abs(row.right)});
    return reach;
}

void ChooseBrushSize(ToolSettings& tools, int sizeIndex)
{
    tools.brushShape = BrushShape::Square;
    tools.brushSize = MenuBrushSize(std::clamp(sizeIndex, 0, BrushSizeCount - 1));
}

void ChooseCrossBrush(ToolSettings& tools)
{
    tools.brushShape = BrushShape::Cross;
}

void ChooseBrushShape(ToolSettings& tools, BrushShape shape)
{
    tools.brushShape = shape;
}

void SetBrushSize(ToolSettings& tools, int size)
{
    if (tools.brushShape == BrushShape::Cross)
        tools.brushShape = BrushShape::Square;
    tools.brushSize = std::clamp(size, SmallestBrushSize, LargestBrushSize);
}

void StepBrushSize(ToolSettings& tools, int steps)
{
    SetBrushSize(tools, tools.brushSize + steps);
}

QString BrushName(const ToolSettings& tools)
{
    switch (tools.brushShape) {
    case BrushShape::Cross:
        return QCoreApplication::translate("Brush", "Cross");
    case BrushShape::Round:
        return QCoreApplication::translate("Brush", "Round %1").arg(tools.brushSize);
    case BrushShape::Square:
        break;
    }
    return QCoreApplication::translate("Brush", "Square %1x%1").arg(tools.brushSize);
}

}  // namespace arvenna

#include "Brush.h"

#include <algorithm>
#include <cstdlib>

namespace arvenna {

namespace {

std::vector<QPoint> Square(int reach)
{
    std::vector<QPoint> cells;
    cells.reserve(static_cast<std::size_t>((2 * reach + 1) * (2 * reach + 1)));
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx)
            cells.emplace_back(dx, dy);
    }
    return cells;
}

// The cells within `reach` steps along rows and columns, row by row.
std::vector<QPoint> Diamond(int reach)
{
    std::vector<QPoint> cells;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            if (std::abs(dx) + std::abs(dy) <= reach)
                cells.emplace_back(dx, dy);
        }
    }
    return cells;
}

}  // namespace

std::vector<QPoint> BrushCoverage(BrushShape brushShape, int brushSize)
{
    return brushShape == BrushShape::Cross ? Diamond(1) : Square(brushSize);
}

void ChooseBrushSize(ToolSettings& tools, int sizeIndex)
{
    tools.brushShape = BrushShape::Square;
    tools.brushSize = std::clamp(sizeIndex, 0, BrushSizeCount - 1);
}

void ChooseCrossBrush(ToolSettings& tools)
{
    tools.brushShape = BrushShape::Cross;
}

}  // namespace arvenna

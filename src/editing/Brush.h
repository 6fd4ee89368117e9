#pragma once

#include "editing/EditorState.h"

#include <QPoint>
#include <QString>

#include <vector>

namespace arvenna {

// Square and round brushes are 1 to 15 cells across.
constexpr int SmallestBrushSize = 1;
constexpr int LargestBrushSize = 15;
// The Brush menu's first items: 1x1, 3x3 and 5x5, square brushes 1, 3 and 5 cells across.
constexpr int BrushSizeCount = 3;
constexpr int MenuBrushSize(int sizeIndex)
{
    return 2 * sizeIndex + 1;
}

// One row of a brush: offsets left..right from the cursor cell's column, in
// row dy from the cursor cell's row.
struct BrushRow {
    int dy = 0;
    int left = 0;
    int right = 0;
};

// The rows of a brush, top to bottom. A brush of an odd size is centred on
// the cursor cell; one of an even size on the cursor cell's top-left corner,
// so that the cursor cell is the lower right of its four middle cells. A
// round brush holds the cells whose middles lie within half its size of its
// centre; the cross is five cells whatever the size.
std::vector<BrushRow> BrushRows(BrushShape shape, int size);

// The cells a brush changes, as offsets from the cursor cell, row by row in
// the order they are visited.
std::vector<QPoint> BrushCoverage(BrushShape shape, int size);

// The farthest a brush reaches from the cursor cell along a row or column.
int BrushReach(BrushShape shape, int size);

// The Brush menu: a size item (0..2) chooses the square brush of that size,
// Cross the cross brush. The menu's check marks follow these fields.
void ChooseBrushSize(ToolSettings& tools, int sizeIndex);
void ChooseCrossBrush(ToolSettings& tools);
// Square or Round at the size chosen.
void ChooseBrushShape(ToolSettings& tools, BrushShape shape);
// A size of 1 to 15 cells (`[` and `]` step it): the cross, which has no
// size, gives way to the square brush.
void SetBrushSize(ToolSettings& tools, int size);
void StepBrushSize(ToolSettings& tools, int steps);

// The brush as the status bar names it: "Square 3x3", "Round 7", "Cross".
QString BrushName(const ToolSettings& tools);

}  // namespace arvenna

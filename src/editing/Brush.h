#pragma once

#include "editing/EditorState.h"

#include <QPoint>

#include <vector>

namespace arvenna {

constexpr int BrushSizeCount = 3;  // 1x1, 3x3, 5x5

// The cells a brush changes, as offsets from the cursor cell in the order
// they are visited: the square reaches brushSize cells from its centre; the
// cross is five cells whatever the size.
std::vector<QPoint> BrushCoverage(BrushShape brushShape, int brushSize);

// The Brush menu: a size item (0..2) chooses the square brush of that size,
// Cross the cross brush. The menu's check marks follow these fields.
void ChooseBrushSize(ToolSettings& tools, int sizeIndex);
void ChooseCrossBrush(ToolSettings& tools);

}  // namespace arvenna

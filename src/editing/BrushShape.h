#pragma once

namespace arvenna {

// The Brush menu's shapes, by their numbers in the editor's state: the
// square and the cross of the original menu, and the round brush (a disc of
// cells) beside them.
enum class BrushShape : int { Square = 1, Cross = 2, Round = 3 };

}  // namespace arvenna

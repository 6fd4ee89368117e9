#pragma once

namespace arvenna {

// The Brush menu's shapes, by their numbers in the editor's state.
enum class BrushShape : int { Square = 1, Cross = 2 };

}  // namespace arvenna

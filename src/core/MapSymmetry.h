#pragma once

#include <cstdint>

namespace arvenna {

// How a generated map repeats itself, so that the tribes of a two- or
// four-player game start even: not at all, mirrored left to right, turned
// half round about its middle, or turned a quarter round (square maps only).
enum class MapSymmetry : std::uint8_t { None, Mirror, Rotate2, Rotate4 };

}  // namespace arvenna

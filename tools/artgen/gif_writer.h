#pragma once

#include "raster.h"

#include <filesystem>

namespace artgen {

// Writes `image` as a single-frame GIF whose colour table holds exactly the
// picture's own colours.  Throws std::runtime_error on failure, leaving no
// half-written file behind.
void writeGif(const std::filesystem::path& path, const Image& image);

}  // namespace artgen

#pragma once

#include "raster.h"

#include <filesystem>
#include <vector>

namespace artgen {

// A picture of any size with coverage, for the desktop icons.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<Rgb> colours;  // row by row
    std::vector<std::uint8_t> alpha;
};

// Writes `image` as an 8-bit RGBA PNG without time stamps, so the same
// picture gives the same bytes on every run.  Throws std::runtime_error on
// failure, leaving no half-written file behind.
void writePng(const std::filesystem::path& path, const RgbaImage& image);

}  // namespace artgen

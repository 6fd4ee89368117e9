#pragma once

#include "art.h"

#include <array>
#include <filesystem>
#include <string_view>

namespace artgen {

// The sizes of the hicolor icon theme that the program's icon comes in.
inline constexpr std::array<int, 8> kIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};
inline constexpr std::string_view kIconName = "arvenna-mapeditor";

// Writes <themeFolder>/hicolor/<size>x<size>/apps/arvenna-mapeditor.png for
// every size, drawn from `pictures` (the editor's default pictures).
void writeIcons(const std::filesystem::path& themeFolder, const Pictures& pictures);

}  // namespace artgen

#pragma once

#include <cstdint>

namespace arvenna {

// The lay of the land on a generated map: a few continents with islands
// between them, one great landmass, or many islands.
enum class MapShape : std::uint8_t { Continents, Pangaea, Archipelago };

}  // namespace arvenna

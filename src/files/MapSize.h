#pragma once

#include "core/Platform.h"

namespace arvenna {

// Limits of a new map: the computer players need room, the game a bounded map.
constexpr int SmallestMapSide = 16;
constexpr int LargestMapCellCount = 12000;

struct MapSize {
    int width = 0;
    int height = 0;
};

enum class MapSizeVerdict { Acceptable, TooSmall, TooBig };

// A size too large for 16 bits counts as too big (or too small when negative).
MapSizeVerdict JudgeMapSize(const MapSizeTexts& texts);

// The new-map dialog's "Go!": whether the typed sizes make an acceptable map.
// A refusal is explained in a message box and the dialog stays open.
bool AcceptMapSize(const MapSizeTexts& texts, Platform& platform);

// The size an accepted pair of texts stands for.
MapSize ReadMapSize(const MapSizeTexts& texts);

}  // namespace arvenna

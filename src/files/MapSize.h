#pragma once

#include "core/Platform.h"

#include <QSize>

#include <optional>

namespace arvenna {

// Limits of a new map: the computer players need room, the game a bounded map.
constexpr int SmallestMapSide = 16;
constexpr int LargestMapCellCount = 12000;
// The size dialogs' width box: three digits are enough for any width the limits allow.
constexpr int WidthBoxMaxLength = 3;

struct MapSize {
    int width = 0;
    int height = 0;
};

enum class MapSizeVerdict { Acceptable, TooSmall, TooBig };

// A size too large for 16 bits counts as too big (or too small when negative).
MapSizeVerdict JudgeMapSize(const MapSizeTexts& texts);

// Map > Resize from `from` to `to`: New's limits hold as the map grows. A side
// may shrink down to New's smallest side and a side already below it may
// stay as it is; the cell count may pass New's largest only while it does
// not grow, so that a larger map from a file can still be cut down.
MapSizeVerdict JudgeResize(QSize from, QSize to);

// What the new-map dialog says of a size it refuses.
struct MapSizeRefusal {
    QString title;
    QString text;
};
// The message for a refused size; none for an acceptable one.
std::optional<MapSizeRefusal> RefusalOf(MapSizeVerdict verdict);

// The new-map dialog's "Go!": whether the typed sizes make an acceptable map.
// A refusal is explained in a message box and the dialog stays open.
bool AcceptMapSize(const MapSizeTexts& texts, Platform& platform);

// The resize dialog's button: whether the map may take size `to`; a refusal
// is New's message.
bool AcceptResize(QSize from, QSize to, Platform& platform);

// The size an accepted pair of texts stands for.
MapSize ReadMapSize(const MapSizeTexts& texts);

}  // namespace arvenna

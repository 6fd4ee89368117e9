#pragma once

#include "MainWindowDesign.h"

namespace arvenna {

enum class AnchorMode : unsigned char { None = 0, Resize = 1, Move = 2 };

// How one control follows its container's far edges when the window resizes.
struct LayoutAnchor {
    ControlId control;
    int verticalDistance = 0;  // pixels; see AnchorMode
    int horizontalDistance = 0;
    AnchorMode verticalMode = AnchorMode::None;
    AnchorMode horizontalMode = AnchorMode::None;

    friend bool operator==(const LayoutAnchor&, const LayoutAnchor&) = default;
};

}  // namespace arvenna

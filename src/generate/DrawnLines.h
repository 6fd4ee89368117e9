#pragma once

#include "Random.h"
#include "Seas.h"

#include <vector>

namespace arvenna {

// A route over the open sea (cells joined side by side or across corners)
// drawn as a hand would draw it: a line that wavers across its way in
// smooth waves, smoothed by the mean of the points along it, from the
// route's first cell to its last as cells joined side by side. Where the
// open sea is too narrow for that: with less smoothing, without the wave,
// and at last cell by cell round the corners the route crossed.
std::vector<int> DrawnRoute(const std::vector<int>& route, int width, int height, const Seas& seas, Random& random);

}  // namespace arvenna

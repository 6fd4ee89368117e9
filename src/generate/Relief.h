#pragma once

#include "Landmass.h"

namespace arvenna {

// Hills and mountains in ranges: mountains where high ground meets the
// ridge lines of a second field, hills around them.
void RaiseRelief(MapGrid& grid, const Landmass& landmass, std::uint64_t seed);

}  // namespace arvenna

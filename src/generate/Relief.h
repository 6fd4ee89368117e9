#pragma once

#include "Landmass.h"

namespace arvenna {

// Hills and mountains in ranges: mountains where high ground meets the
// ridge lines of a second field, hills in clusters around them and along
// ranges two or more cells wide.
void RaiseRelief(MapGrid& grid, const Landmass& landmass, std::uint64_t seed, const SymmetryGroup& symmetry);

// The most cells a straight line of lone hills may run: a hill cell is lone
// across a line when neither side of it carries relief.
constexpr int LongestHillLine = 6;

// Takes away the hills of every longer line, which would read as a wall or a
// road on the map. Changes cells the same way wherever the map looks the same.
void BreakHillLines(MapGrid& grid);

}  // namespace arvenna

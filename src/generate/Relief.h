#pragma once

#include "Landmass.h"

namespace arvenna {

// Hills and mountains: ranges along the ridge lines of a field, high where
// the land is high, with hills along stretches of their flanks and at their
// low ends, and groups of hills away from them. No range is ringed by hills.
void RaiseRelief(MapGrid& grid, const Landmass& landmass, std::uint64_t seed, const SymmetryGroup& symmetry);

// Takes away the fewest hills that let open lowland (land without relief
// that joins the sea or the map's edge) reach every group of mountains, so
// that no range stands in a closed ring of hills. Keeps the map as
// symmetric as it was.
void OpenEnclosedRanges(MapGrid& grid, const SymmetryGroup& symmetry);

// The most cells a straight line of lone hills may run: a hill cell is lone
// across a line when neither side of it carries relief.
constexpr int LongestHillLine = 6;

// Takes away the hills of every longer line, which would read as a wall or a
// road on the map. Changes cells the same way wherever the map looks the same.
void BreakHillLines(MapGrid& grid);

}  // namespace arvenna

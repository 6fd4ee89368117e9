#pragma once

#include <QPoint>

#include <cstdint>
#include <vector>

namespace arvenna {

// Scatter paints each cell under the brush with a chance of 10 to 100 %.
constexpr int LeastScatterPercent = 10;
constexpr int FullScatterPercent = 100;  // every cell: no scatter
constexpr int ScatterStepPercent = 10;

// Whether a stroke with this seed paints `cell` at `percent`. The choice
// hangs on the cell and the seed alone: a drag that passes a cell again in
// the same stroke makes the same choice, so the density holds however often
// the brush passes, and the same seed gives the same cells.
bool ScatterKeeps(std::uint64_t seed, QPoint cell, int percent);

// The seed of the next stroke from the sequence `seeds`, which moves on.
std::uint64_t NextStrokeSeed(std::uint64_t& seeds);

// The cells a stroke with this seed paints at `percent`, in their order.
std::vector<QPoint> Scattered(std::vector<QPoint> cells, std::uint64_t seed, int percent);

}  // namespace arvenna

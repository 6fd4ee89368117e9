#include "Scatter.h"

#include <algorithm>

namespace arvenna {

namespace {

// SplitMix64's finaliser: every bit of the input stirs every bit of the output.
std::uint64_t Mix(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

}  // namespace

std::uint64_t NextStrokeSeed(std::uint64_t& seeds)
{
    seeds += 0x9e3779b97f4a7c15ULL;
    return Mix(seeds);
}

bool ScatterKeeps(std::uint64_t seed, QPoint cell, int percent)
{
    if (percent >= FullScatterPercent)
        return true;
    const std::uint64_t place = (std::uint64_t(std::uint32_t(cell.y())) << 32) | std::uint64_t(std::uint32_t(cell.x()));
    // The top bits, scaled to 0..99 without the bias of a remainder.
    const std::uint64_t draw = Mix(seed ^ Mix(place)) >> 32;
    return static_cast<int>((draw * 100) >> 32) < percent;
}

std::vector<QPoint> Scattered(std::vector<QPoint> cells, std::uint64_t seed, int percent)
{
    if (percent >= FullScatterPercent)
        return cells;
    std::erase_if(cells, [&](QPoint cell) { return !ScatterKeeps(seed, cell, percent); });
    return cells;
}

}  // namespace arvenna

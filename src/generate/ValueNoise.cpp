#include "ValueNoise.h"

#include "Random.h"

#include <algorithm>
#include <cstdlib>

namespace arvenna {

namespace {

constexpr int FractionBits = 16;
constexpr std::int64_t FractionOne = std::int64_t{1} << FractionBits;

// The value 0 .. NoiseMax at a lattice point.
std::int32_t LatticeValue(std::uint64_t seed, int x, int y)
{
    const std::uint64_t key =
        seed ^ (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) ^ static_cast<std::uint32_t>(y);
    return static_cast<std::int32_t>(Mix64(key) >> 48);
}

// 3t^2 - 2t^3 in fixed point: no kinks at the lattice lines.
std::int64_t Smooth(std::int64_t t)
{
    return (t * t * (3 * FractionOne - 2 * t)) >> (2 * FractionBits);
}

std::int64_t Lerp(std::int64_t a, std::int64_t b, std::int64_t t)
{
    return a + (((b - a) * t) >> FractionBits);
}

// Lattice column (or row) and smoothed fraction of every cell along one side.
struct Axis {
    std::vector<int> cell;
    std::vector<std::int64_t> fraction;
};

Axis MakeAxis(int length, int latticeCell, int offset)
{
    Axis axis;
    axis.cell.resize(length);
    axis.fraction.resize(length);
    for (int i = 0; i < length; ++i) {
        const int p = i + offset;
        axis.cell[i] = p / latticeCell;
        axis.fraction[i] = Smooth(static_cast<std::int64_t>(p % latticeCell) * FractionOne / latticeCell);
    }
    return axis;
}

// Adds one octave, weighted, to `sum`.
void AddOctave(std::vector<std::int64_t>& sum, int width, int height, std::uint64_t seed, int latticeCell,
               std::int64_t weight)
{
    Random random(seed);
    const Axis xs = MakeAxis(width, latticeCell, static_cast<int>(random.below(latticeCell)));
    const Axis ys = MakeAxis(height, latticeCell, static_cast<int>(random.below(latticeCell)));
    const std::uint64_t latticeSeed = random.next();
    const int columns = xs.cell.back() + 2;
    std::vector<std::int32_t> upper(columns), lower(columns);
    int row = -1;
    for (int y = 0; y < height; ++y) {
        if (ys.cell[y] != row) {
            row = ys.cell[y];
            for (int c = 0; c < columns; ++c) {
                upper[c] = LatticeValue(latticeSeed, c, row);
                lower[c] = LatticeValue(latticeSeed, c, row + 1);
            }
        }
        const std::int64_t fy = ys.fraction[y];
        std::int64_t* out = sum.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            const int c = xs.cell[x];
            const std::int64_t fx = xs.fraction[x];
            const std::int64_t top = Lerp(upper[c], upper[c + 1], fx);
            const std::int64_t bottom = Lerp(lower[c], lower[c + 1], fx);
            out[x] += Lerp(top, bottom, fy) * weight;
        }
    }
}

}  // namespace

std::vector<std::int32_t> FractalNoise(int width, int height, std::uint64_t seed, int largestCell, int finestCell)
{
    finestCell = std::max(finestCell, 2);
    std::vector<std::int64_t> sum(static_cast<std::size_t>(width) * height, 0);
    Random random(seed);
    std::int64_t weight = 1 << 10;
    std::int64_t totalWeight = 0;
    for (int cell = std::max(largestCell, finestCell); cell >= finestCell && weight > 0; cell /= 2, weight /= 2) {
        AddOctave(sum, width, height, random.fork(), cell, weight);
        totalWeight += weight;
    }
    std::vector<std::int32_t> noise(sum.size());
    std::transform(sum.begin(), sum.end(), noise.begin(),
                   [totalWeight](std::int64_t v) { return static_cast<std::int32_t>(v / totalWeight); });
    return noise;
}

void MakeRidged(std::vector<std::int32_t>& noise)
{
    constexpr int Middle = NoiseMax / 2;
    for (std::int32_t& v : noise)
        v = NoiseMax - 2 * std::abs(v - Middle);
}

}  // namespace arvenna

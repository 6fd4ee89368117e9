#include "ValueNoise.h"

#include "Levels.h"
#include "Random.h"

#include <algorithm>
#include <array>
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

// An octave's lattice turned by an angle, so that no octave lines up with
// the map's rows and columns: the sum has no grain along the grid, and its
// outlines (coasts, ranges, the edges of a climate) follow the noise.
struct Turn {
    int cos;  // in 16-bit fixed point
    int sin;
};
constexpr std::array<Turn, 8> Turns = {{
    {65048, 7987},    // 7 degrees
    {57319, 31772},   // 29
    {40348, 51643},   // 52
    {18064, 62997},   // 74
    {-7987, 65048},   // 97
    {-31772, 57319},  // 119
    {-51643, 40348},  // 142
    {-62997, 18064},  // 164
}};

// Bits of a lattice coordinate below the lattice cell.
constexpr int CoordinateBits = 24;

// Adds one octave, weighted, to `sum`: the lattice turned by `turn`, its
// cells `latticeCell` map cells wide.
void AddOctave(std::vector<std::int64_t>& sum, int width, int height, std::uint64_t seed, int latticeCell,
               std::int64_t weight, Turn turn)
{
    Random random(seed);
    // A step of one map cell along x or y, in lattice cells.
    const std::int64_t c = (static_cast<std::int64_t>(turn.cos) << (CoordinateBits - FractionBits)) / latticeCell;
    const std::int64_t s = (static_cast<std::int64_t>(turn.sin) << (CoordinateBits - FractionBits)) / latticeCell;
    // u = x c - y s, v = x s + y c, moved so that the map's lowest corner
    // falls at a random place of the first lattice cell.
    std::int64_t lowU = 0, highU = 0, lowV = 0, highV = 0;
    for (const std::int64_t x : {0, width - 1}) {
        for (const std::int64_t y : {0, height - 1}) {
            lowU = std::min(lowU, x * c - y * s);
            highU = std::max(highU, x * c - y * s);
            lowV = std::min(lowV, x * s + y * c);
            highV = std::max(highV, x * s + y * c);
        }
    }
    constexpr std::int64_t LatticeOne = std::int64_t{1} << CoordinateBits;
    const std::int64_t shiftU = static_cast<std::int64_t>(random.below(LatticeOne)) - lowU;
    const std::int64_t shiftV = static_cast<std::int64_t>(random.below(LatticeOne)) - lowV;
    const int columns = static_cast<int>((highU + shiftU) >> CoordinateBits) + 2;
    const int rows = static_cast<int>((highV + shiftV) >> CoordinateBits) + 2;
    const std::uint64_t latticeSeed = random.next();
    std::vector<std::int32_t> lattice(static_cast<std::size_t>(columns) * rows);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            lattice[static_cast<std::size_t>(row) * columns + column] = LatticeValue(latticeSeed, column, row);
    }
    constexpr int DropBits = CoordinateBits - FractionBits;
    for (int y = 0; y < height; ++y) {
        const std::int64_t rowU = shiftU - y * s;
        const std::int64_t rowV = shiftV + y * c;
        std::int64_t* out = sum.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            const std::int64_t u = rowU + x * c;
            const std::int64_t v = rowV + x * s;
            const std::int32_t* upper =
                lattice.data() + static_cast<std::size_t>(v >> CoordinateBits) * columns + (u >> CoordinateBits);
            const std::int32_t* lower = upper + columns;
            const std::int64_t fx = Smooth((u & (LatticeOne - 1)) >> DropBits);
            const std::int64_t fy = Smooth((v & (LatticeOne - 1)) >> DropBits);
            const std::int64_t top = Lerp(upper[0], upper[1], fx);
            const std::int64_t bottom = Lerp(lower[0], lower[1], fx);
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
    std::size_t turn = random.below(static_cast<std::uint32_t>(Turns.size()));
    for (int cell = std::max(largestCell, finestCell); cell >= finestCell && weight > 0; cell /= 2, weight /= 2) {
        // Each octave turned another way, three eighths of the table on from the last.
        turn = (turn + 3) % Turns.size();
        AddOctave(sum, width, height, random.fork(), cell, weight, Turns[turn]);
        totalWeight += weight;
    }
    std::vector<std::int32_t> noise(sum.size());
    std::transform(sum.begin(), sum.end(), noise.begin(),
                   [totalWeight](std::int64_t v) { return static_cast<std::int32_t>(v / totalWeight); });
    return noise;
}

void MakeRidged(std::vector<std::int32_t>& noise)
{
    // Measured on the field itself: the fractal sum gathers near its middle,
    // and a ridge should be a line, not a plateau.
    const std::vector<std::uint8_t> all(noise.size(), 1);
    const std::int64_t middle = LevelReachedBy(noise, all, 500);
    const std::int64_t spread = std::max(1, (LevelReachedBy(noise, all, 20) - LevelReachedBy(noise, all, 980)) / 2);
    for (std::int32_t& v : noise)
        v = static_cast<std::int32_t>(std::max<std::int64_t>(0, NoiseMax - std::abs(v - middle) * NoiseMax / spread));
}

}  // namespace arvenna

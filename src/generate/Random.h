#pragma once

#include <cstdint>
#include <utility>

namespace arvenna {

// The mixing step of SplitMix64: a well-spread 64-bit value from any input.
constexpr std::uint64_t Mix64(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// SplitMix64: small, fast and the same on every machine, unlike the
// distributions of the standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next()
    {
        state_ += 0x9E3779B97F4A7C15ull;
        return Mix64(state_);
    }

    // A whole number in 0 .. bound - 1 (bound > 0), by multiply and shift:
    // the bias is below one in four billion for the bounds of a map.
    std::uint32_t below(std::uint32_t bound) { return static_cast<std::uint32_t>(((next() >> 32) * bound) >> 32); }

    // A seed for a separate stream, so that adding a draw to one step of the
    // generator does not change the others.
    std::uint64_t fork() { return next() ^ 0x6A09E667F3BCC909ull; }

private:
    std::uint64_t state_;
};

// Fisher-Yates with the generator's own numbers.
template <typename Container> void Shuffle(Container& items, Random& random)
{
    for (std::size_t i = items.size(); i > 1; --i) {
        const std::size_t j = random.below(static_cast<std::uint32_t>(i));
        std::swap(items[i - 1], items[j]);
    }
}

}  // namespace arvenna

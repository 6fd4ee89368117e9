#pragma once

#include "VillageList.h"

#include <cstdint>
#include <vector>

namespace arvenna {

// Some of the eight tribes (1..8), such as the tribes that take part in a
// generated map.
class TribeSet {
public:
    constexpr TribeSet() = default;

    // Tribes 1 to `count` (0..8).
    static constexpr TribeSet First(int count)
    {
        TribeSet set;
        for (int tribe = 1; tribe <= count && tribe <= TribeCount; ++tribe)
            set.insert(tribe);
        return set;
    }
    static constexpr TribeSet All() { return First(TribeCount); }

    constexpr bool contains(int tribe) const { return tribe >= 1 && tribe <= TribeCount && (bits_ >> tribe & 1u); }
    constexpr void insert(int tribe)
    {
        if (tribe >= 1 && tribe <= TribeCount)
            bits_ = static_cast<std::uint16_t>(bits_ | 1u << tribe);
    }
    constexpr void remove(int tribe)
    {
        if (tribe >= 1 && tribe <= TribeCount)
            bits_ = static_cast<std::uint16_t>(bits_ & ~(1u << tribe));
    }
    constexpr int count() const
    {
        int n = 0;
        for (int tribe = 1; tribe <= TribeCount; ++tribe)
            n += contains(tribe);
        return n;
    }
    constexpr bool empty() const { return bits_ == 0; }

    // The tribes in number order.
    std::vector<int> list() const
    {
        std::vector<int> tribes;
        for (int tribe = 1; tribe <= TribeCount; ++tribe) {
            if (contains(tribe))
                tribes.push_back(tribe);
        }
        return tribes;
    }

    friend constexpr bool operator==(TribeSet, TribeSet) = default;

private:
    std::uint16_t bits_ = 0;  // bit t for tribe t
};

}  // namespace arvenna

#pragma once

#include "core/Tile.h"

#include <array>
#include <cstdint>

namespace arvenna {

// What differs between two versions of a cell. A cell can differ in several
// ways at once: painting forested grassland over plains changes its ground
// and its forest.
enum class ChangeKind : std::uint8_t {
    Ground = 1u << 0,   // the land terrain, or arctic, ocean or sea lane
    Forest = 1u << 1,   // forested or open
    Relief = 1u << 2,   // none, hills or mountains (and the major flag on a cell without either overlay)
    River = 1u << 3,    // none, a minor or a major river
    Village = 1u << 4,  // a village added or removed
    Tribe = 1u << 5,    // a village of another tribe
};
constexpr int ChangeKindCount = 6;

// The kinds in the order reports list them.
constexpr std::array<ChangeKind, ChangeKindCount> AllChangeKinds = {
    ChangeKind::Ground, ChangeKind::Forest, ChangeKind::Relief,
    ChangeKind::River,  ChangeKind::Village, ChangeKind::Tribe,
};

// The position of a kind in AllChangeKinds, for tables indexed by kind.
constexpr int KindIndex(ChangeKind kind)
{
    int index = 0;
    for (auto bits = static_cast<unsigned>(kind); bits > 1; bits >>= 1)
        ++index;
    return index;
}

// A set of ChangeKind kinds, one byte a cell.
class CellChanges {
public:
    constexpr CellChanges() = default;
    constexpr explicit CellChanges(std::uint8_t bits) : bits_(bits) {}
    constexpr CellChanges(ChangeKind kind) : bits_(static_cast<std::uint8_t>(kind)) {}

    constexpr bool none() const { return bits_ == 0; }
    constexpr bool any() const { return bits_ != 0; }
    constexpr bool has(ChangeKind kind) const { return (bits_ & static_cast<std::uint8_t>(kind)) != 0; }
    constexpr std::uint8_t bits() const { return bits_; }

    constexpr CellChanges& operator|=(CellChanges other)
    {
        bits_ |= other.bits_;
        return *this;
    }
    friend constexpr CellChanges operator|(CellChanges a, CellChanges b) { return CellChanges(a.bits_ | b.bits_); }
    friend constexpr bool operator==(CellChanges, CellChanges) = default;

private:
    std::uint8_t bits_ = 0;
};

// What differs between `a` and `b`, the same cell in two maps; their `tribe`
// fields carry the villages, as the map document keeps them.
CellChanges ChangesBetween(const Tile& a, const Tile& b);

// The cell without its village: what the map file keeps of it.
constexpr Tile LookOf(Tile cell)
{
    cell.tribe = 0;
    return cell;
}

}  // namespace arvenna

#include "CellLook.h"

#include "core/DirectionSuffix.h"
#include "core/PictureSets.h"
#include "core/VillageList.h"

#include <algorithm>
#include <vector>

namespace arvenna {

namespace {

template <typename Joins> int NeighbourMask(const MapGrid& grid, int x, int y, Joins joins)
{
    int mask = 0;
    if (y > 0 && joins(grid.at(x, y - 1)))
        mask |= NorthBit;
    if (y < grid.height() - 1 && joins(grid.at(x, y + 1)))
        mask |= SouthBit;
    if (x > 0 && joins(grid.at(x - 1, y)))
        mask |= WestBit;
    if (x < grid.width() - 1 && joins(grid.at(x + 1, y)))
        mask |= EastBit;
    return mask;
}

// Where the fields of a look sit in its key; an overlay is stored plus one,
// so that 0 is none.
constexpr int ForestShift = 4;
constexpr int ReliefShift = 5;
constexpr int RiverShift = 11;
constexpr int TribeShift = 17;
constexpr std::uint32_t GroundBits = (1u << ForestShift) - 1;
constexpr std::uint32_t OverlayBits = (1u << (RiverShift - ReliefShift)) - 1;
constexpr std::uint32_t TribeBits = (1u << (LookKeyBits - TribeShift)) - 1;

// A cell's part in its neighbours' overlays, as bits: it joins their rivers
// whatever it is, and their relief when its relief has the same `major`.
constexpr unsigned JoinsRiver = 1;
constexpr unsigned JoinsHills = 2;  // and JoinsHills << 1 for mountains

unsigned JoinBits(const Tile& t)
{
    return unsigned{t.river} * JoinsRiver | unsigned{t.hills} * (JoinsHills << t.major);
}

// The parts of the key that the cell alone decides: ground, forest and tribe.
std::uint32_t OwnKeyPart(const Tile& t)
{
    const unsigned terrain = t.terrain;
    const bool special = t.kind == SpecialTerrain;
    const bool land = !special && terrain < LandTerrainCount;
    const unsigned specialGround = CellLook::SpecialGround + unsigned{ShownSpecialTerrain(t.terrain)};
    const unsigned ground = land ? terrain : special ? specialGround : CellLook::SpecialGround + Ocean;
    const unsigned forest = land && t.kind == ForestedLand;
    const unsigned tribe = unsigned(t.tribe) - 1u < unsigned(TribeCount) ? t.tribe : 0u;
    return ground | forest << ForestShift | tribe << TribeShift;
}

}  // namespace

std::uint32_t CellLook::key() const
{
    return std::uint32_t{ground} | std::uint32_t{forest} << ForestShift | std::uint32_t(relief + 1) << ReliefShift
           | std::uint32_t(river + 1) << RiverShift | std::uint32_t{tribe} << TribeShift;
}

CellLook CellLook::fromKey(std::uint32_t key)
{
    return CellLook{
        .ground = static_cast<std::uint8_t>(key & GroundBits),
        .forest = (key >> ForestShift & 1) != 0,
        .relief = static_cast<std::int8_t>(int(key >> ReliefShift & OverlayBits) - 1),
        .river = static_cast<std::int8_t>(int(key >> RiverShift & OverlayBits) - 1),
        .tribe = static_cast<std::uint8_t>(key >> TribeShift & TribeBits),
    };
}

int ReliefNeighbourMask(const MapGrid& grid, int x, int y)
{
    const std::uint8_t major = grid.at(x, y).major;
    return NeighbourMask(grid, x, y, [major](const Tile& t) { return t.hills && t.major == major; });
}

int RiverNeighbourMask(const MapGrid& grid, int x, int y)
{
    return NeighbourMask(grid, x, y, [](const Tile& t) { return t.river; });
}

CellLook LookOfCell(const MapGrid& grid, int x, int y)
{
    const Tile& t = grid.at(x, y);
    CellLook look;
    if (t.kind == SpecialTerrain) {
        look.ground = CellLook::SpecialGround + ShownSpecialTerrain(t.terrain);
    } else if (t.terrain < LandTerrainCount) {
        look.ground = t.terrain;
        look.forest = t.kind == ForestedLand;
    }
    // Open water carries no relief or river of its own, yet counts for its neighbours.
    if (!IsOpenWater(t)) {
        const int major = t.major ? 1 : 0;
        if (t.hills)
            look.relief = static_cast<std::int8_t>(OverlayIndex(major, ReliefNeighbourMask(grid, x, y)));
        if (t.river)
            look.river = static_cast<std::int8_t>(OverlayIndex(major, RiverNeighbourMask(grid, x, y)));
    }
    if (t.tribe >= 1 && t.tribe <= TribeCount)
        look.tribe = t.tribe;
    return look;
}

LookSweep::LookSweep(const MapGrid& grid, int left, int right)
    : grid_(grid), left_(left), right_(right), keys_(static_cast<std::size_t>(right - left + 1))
{}

void LookSweep::readJoins(int y, std::vector<std::uint8_t>& joins) const
{
    joins.assign(static_cast<std::size_t>(right_ - left_ + 3), 0);
    if (y < 0 || y >= grid_.height())
        return;
    const int from = std::max(left_ - 1, 0);
    const int to = std::min(right_ + 1, grid_.width() - 1);
    const Tile* row = grid_[y];
    for (int x = from; x <= to; ++x)
        joins[static_cast<std::size_t>(x - left_ + 1)] = static_cast<std::uint8_t>(JoinBits(row[x]));
}

const std::vector<std::uint32_t>& LookSweep::keysOfRow(int y)
{
    if (y == rowHere_ + 1) {
        std::swap(above_, here_);
        std::swap(here_, below_);
        readJoins(y + 1, below_);
    } else if (y != rowHere_) {
        readJoins(y - 1, above_);
        readJoins(y, here_);
        readJoins(y + 1, below_);
    }
    rowHere_ = y;
    // Plain pointers, so that the compiler need not fear that a key written
    // changes the rows read.
    const std::uint8_t* const up = above_.data() + 1;
    const std::uint8_t* const level = here_.data() + 1;
    const std::uint8_t* const down = below_.data() + 1;
    const Tile* const row = grid_[y] + left_;
    std::uint32_t* const keys = keys_.data();
    const int count = right_ - left_ + 1;
    for (int i = 0; i < count; ++i) {
        const Tile& t = row[i];
        const auto maskOf = [&](unsigned bit) {
            return int((up[i] & bit) != 0) * NorthBit | int((down[i] & bit) != 0) * SouthBit
                   | int((level[i - 1] & bit) != 0) * WestBit | int((level[i + 1] & bit) != 0) * EastBit;
        };
        // Open water carries no relief or river of its own, yet counts for its neighbours.
        const unsigned own = !IsOpenWater(t);
        const unsigned major = t.major;
        const unsigned relief = own * t.hills * unsigned(OverlayIndex(int(major), maskOf(JoinsHills << major)) + 1);
        const unsigned river = own * t.river * unsigned(OverlayIndex(int(major), maskOf(JoinsRiver)) + 1);
        keys[i] = OwnKeyPart(t) | relief << ReliefShift | river << RiverShift;
    }
    return keys_;
}

}  // namespace arvenna

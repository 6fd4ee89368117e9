#include "CellLook.h"

#include "core/DirectionSuffix.h"
#include "core/PictureSets.h"
#include "core/VillageList.h"

#include <algorithm>
#include <array>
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

// Where the fields of a look sit in its key. Relief and river share one
// field, relief x RiverValues + river: relief is stored plus one (0 none),
// a plain river plus one (1..32), and a mouth from FirstMouthValue on, by
// its MouthIndex and the river's other arms (the mask without the sea's
// bit, packed into three bits). Mouths add no bit to the key, so the
// overview's table of colours by key keeps its size.
constexpr int ForestShift = 4;
constexpr int ReliefShift = 5;
constexpr int TribeShift = 17;
constexpr unsigned FirstMouthValue = 1 + OverlayVariants;
constexpr unsigned OtherArms = 8;
constexpr unsigned RiverValues = FirstMouthValue + MouthVariants * OtherArms;
constexpr std::uint32_t GroundBits = (1u << ForestShift) - 1;
constexpr std::uint32_t OverlayBits = (1u << (TribeShift - ReliefShift)) - 1;
constexpr std::uint32_t TribeBits = (1u << (LookKeyBits - TribeShift)) - 1;
static_assert((OverlayVariants + 1) * RiverValues <= OverlayBits + 1);

// A cell's part in its neighbours' overlays, as bits: it joins their rivers
// whatever it is, and their relief when its relief has the same `major`;
// its river on land and its open water decide whether a neighbour is a mouth.
constexpr unsigned JoinsRiver = 1;
constexpr unsigned JoinsHills = 2;  // and JoinsHills << 1 for mountains
constexpr unsigned RiverOnLand = 8;
constexpr unsigned OpenWater = 16;

unsigned JoinBits(const Tile& t)
{
    const unsigned water = IsOpenWater(t);
    return unsigned{t.river} * (JoinsRiver | (1 - water) * RiverOnLand) | unsigned{t.hills} * (JoinsHills << t.major)
           | water * OpenWater;
}

constexpr std::array<int, 4> DirectionBits = {NorthBit, WestBit, SouthBit, EastBit};

constexpr int OppositeBit(int bit)
{
    return bit == NorthBit ? SouthBit : bit == SouthBit ? NorthBit : bit == WestBit ? EastBit : WestBit;
}

constexpr int FirstDirection(int mask)
{
    for (int direction = 0; direction < 4; ++direction) {
        if (mask & DirectionBits[direction])
            return direction;
    }
    return -1;
}

constexpr int SeaDirection(int landRiverMask, int waterMask, int riverMask)
{
    if (waterMask == 0 || (landRiverMask & (landRiverMask - 1)) != 0)
        return -1;
    if (landRiverMask != 0 && (waterMask & OppositeBit(landRiverMask)) != 0)
        return FirstDirection(OppositeBit(landRiverMask));
    if (riverMask & waterMask)
        return FirstDirection(riverMask & waterMask);
    return FirstDirection(waterMask);
}

// The arms of a mouth's river other than the sea's, in three bits, and back.
constexpr unsigned PackArms(int mask, int sea)
{
    const unsigned low = unsigned(mask) & ((1u << sea) - 1);
    return low | (unsigned(mask) >> (sea + 1)) << sea;
}

constexpr int UnpackArms(unsigned packed, int sea)
{
    const unsigned low = packed & ((1u << sea) - 1);
    return int(low | (packed >> sea) << (sea + 1) | 1u << sea);
}

// The river field of a look's key.
constexpr unsigned RiverValue(int river, int mouth)
{
    if (mouth == CellLook::NoOverlay)
        return unsigned(river + 1);
    return FirstMouthValue + unsigned(mouth) * OtherArms + PackArms(river % NeighbourMaskCount, mouth % 4);
}

// For the row sweep: the river field of a river cell by its major and the
// masks of its neighbours with a river, with a river on land, and of open water.
struct RiverValueTable {
    std::array<std::uint8_t, 2 * NeighbourMaskCount * NeighbourMaskCount * NeighbourMaskCount> value{};
    static constexpr int indexOf(int major, int rivers, int landRivers, int water)
    {
        return ((major * NeighbourMaskCount + rivers) * NeighbourMaskCount + landRivers) * NeighbourMaskCount + water;
    }
    constexpr RiverValueTable()
    {
        for (int major = 0; major < 2; ++major) {
            for (int rivers = 0; rivers < NeighbourMaskCount; ++rivers) {
                for (int land = 0; land < NeighbourMaskCount; ++land) {
                    for (int water = 0; water < NeighbourMaskCount; ++water) {
                        const int sea = SeaDirection(land, water, rivers);
                        const int mask = sea < 0 ? rivers : rivers | DirectionBits[sea];
                        const int mouth = sea < 0 ? CellLook::NoOverlay : MouthIndex(major, sea);
                        value[indexOf(major, rivers, land, water)] =
                            static_cast<std::uint8_t>(RiverValue(OverlayIndex(major, mask), mouth));
                    }
                }
            }
        }
    }
};
constexpr RiverValueTable RiverValueOf;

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

int MouthDirection(int riverMask, int landRiverMask, int waterMask)
{
    return SeaDirection(landRiverMask, waterMask, riverMask);
}

std::uint32_t CellLook::key() const
{
    const std::uint32_t overlays = std::uint32_t(relief + 1) * RiverValues + RiverValue(river, mouth);
    return std::uint32_t{ground} | std::uint32_t{forest} << ForestShift | overlays << ReliefShift
           | std::uint32_t{tribe} << TribeShift;
}

CellLook CellLook::fromKey(std::uint32_t key)
{
    const std::uint32_t overlays = key >> ReliefShift & OverlayBits;
    const unsigned riverValue = overlays % RiverValues;
    CellLook look{
        .ground = static_cast<std::uint8_t>(key & GroundBits),
        .forest = (key >> ForestShift & 1) != 0,
        .relief = static_cast<std::int8_t>(int(overlays / RiverValues) - 1),
        .river = static_cast<std::int8_t>(int(riverValue) - 1),
        .tribe = static_cast<std::uint8_t>(key >> TribeShift & TribeBits),
    };
    if (riverValue >= FirstMouthValue) {
        const int mouth = int(riverValue - FirstMouthValue) / int(OtherArms);
        const unsigned arms = (riverValue - FirstMouthValue) % OtherArms;
        look.mouth = static_cast<std::int8_t>(mouth);
        look.river = static_cast<std::int8_t>(OverlayIndex(mouth / 4, UnpackArms(arms, mouth % 4)));
    }
    return look;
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

// The masks of the neighbours of (x, y) with a river on land and of those
// that are open water.
int LandRiverMask(const MapGrid& grid, int x, int y)
{
    return NeighbourMask(grid, x, y, [](const Tile& t) { return t.river && !IsOpenWater(t); });
}

int WaterMask(const MapGrid& grid, int x, int y)
{
    return NeighbourMask(grid, x, y, [](const Tile& t) { return IsOpenWater(t); });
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
        if (t.river) {
            // A river's end beside the sea runs on into it.
            const int rivers = RiverNeighbourMask(grid, x, y);
            const int sea = MouthDirection(rivers, LandRiverMask(grid, x, y), WaterMask(grid, x, y));
            look.river = static_cast<std::int8_t>(OverlayIndex(major, sea < 0 ? rivers : rivers | 1 << sea));
            if (sea >= 0)
                look.mouth = static_cast<std::int8_t>(MouthIndex(major, sea));
        }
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
        const unsigned river = own * t.river
                               * RiverValueOf.value[RiverValueTable::indexOf(int(major), maskOf(JoinsRiver),
                                                                             maskOf(RiverOnLand), maskOf(OpenWater))];
        keys[i] = OwnKeyPart(t) | (relief * RiverValues + river) << ReliefShift;
    }
    return keys_;
}

}  // namespace arvenna

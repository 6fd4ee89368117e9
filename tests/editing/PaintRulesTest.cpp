/*
 * Table-driven tests of PaintCell and EraseCell, which each turn a tile and a palette entry into a
 * new tile. Each RuleCase gives the starting tile, the entry, which rule to apply and the tile
 * expected, with a text that PrintTo hands to gtest. INSTANTIATE_TEST_SUITE_P runs one test per
 * row of Cases. The rows cover how terrain kind, forests, hills, rivers, the shared major flag and
 * a village's tribe carry over or are dropped.
 */
#include "editing/PaintRules.h"

#include "core/PaletteEntry.h"
#include "support/EditorFixture.h"

#include <gtest/gtest.h>

namespace arvenna {
namespace {

// Chooses which of the two functions a row tests.
enum class Rule { Paint, Erase };

struct RuleCase {
    const char* what;
    Rule rule;
    // before, entry and after are a whole case, and the expected tile is compared with Tile's ==.
    Tile before;
    PaletteEntry entry;
    Tile after;
};

// Ocean and arctic are both SpecialTerrain and differ only in terrain number: 1 and 0.
constexpr Tile Ocean{.terrain = 1, .kind = SpecialTerrain};
constexpr Tile ArcticTile{.terrain = 0, .kind = SpecialTerrain};
constexpr Tile ForestedTundra{.terrain = 0, .kind = ForestedLand};
constexpr Tile PlainsWithMinorRiver{.terrain = 2, .river = true};
// Hills with major set is how mountains are stored. The same major flag marks a river as major, so
// painting or erasing one of them can change the other, as the river rows show.
constexpr Tile PlainsWithMountains{.terrain = 2, .hills = true, .major = 1};

// The paint rows come first, then the erase rows. For Erase, the entry chooses what to remove, and
// a terrain entry removes nothing.
const RuleCase Cases[] = {
    {"land keeps a forest", Rule::Paint, ForestedTundra, PaletteEntry::Plains, {.terrain = 2, .kind = ForestedLand}},
    {"land on water is open land", Rule::Paint, Ocean, PaletteEntry::Plains, {.terrain = 2, .kind = OpenLand}},
    {"land on arctic keeps its mountains",
     Rule::Paint,
     {.terrain = 0, .kind = SpecialTerrain, .hills = true, .major = 1},
     PaletteEntry::Savannah,
     {.terrain = 5, .hills = true, .major = 1}},
    {"forest grows on open land",
     Rule::Paint,
     {.terrain = 6},
     PaletteEntry::Forest,
     {.terrain = 6, .kind = ForestedLand}},
    {"forest stays a forest", Rule::Paint, ForestedTundra, PaletteEntry::Forest, ForestedTundra},
    {"no forest on ocean", Rule::Paint, Ocean, PaletteEntry::Forest, Ocean},
    {"no forest on arctic", Rule::Paint, ArcticTile, PaletteEntry::Forest, ArcticTile},
    {"ocean clears a forest", Rule::Paint, ForestedTundra, PaletteEntry::Ocean, Ocean},
    {"ocean keeps a major river",
     Rule::Paint,
     {.terrain = 3, .river = true, .major = 1},
     PaletteEntry::Ocean,
     {.terrain = 1, .kind = SpecialTerrain, .river = true, .major = 1}},
    {"sea lane drops mountains but not major",
     Rule::Paint,
     PlainsWithMountains,
     PaletteEntry::SeaLane,
     {.terrain = 2, .kind = SpecialTerrain, .major = 1}},
    {"ocean keeps the village for its removal",
     Rule::Paint,
     {.terrain = 2, .tribe = 3},
     PaletteEntry::Ocean,
     {.terrain = 1, .kind = SpecialTerrain, .tribe = 3}},
    {"hills on ocean leave none, but make the river minor",
     Rule::Paint,
     {.terrain = 1, .kind = SpecialTerrain, .river = true, .major = 1},
     PaletteEntry::Hills,
     {.terrain = 1, .kind = SpecialTerrain, .river = true, .major = 0}},
    {"mountains on arctic",
     Rule::Paint,
     ArcticTile,
     PaletteEntry::Mountains,
     {.terrain = 0, .kind = SpecialTerrain, .hills = true, .major = 1}},
    {"mountains make a minor river major",
     Rule::Paint,
     PlainsWithMinorRiver,
     PaletteEntry::Mountains,
     {.terrain = 2, .hills = true, .river = true, .major = 1}},
    {"a minor river turns mountains into hills",
     Rule::Paint,
     PlainsWithMountains,
     PaletteEntry::MinorRiver,
     {.terrain = 2, .hills = true, .river = true, .major = 0}},
    {"a major river turns hills into mountains",
     Rule::Paint,
     {.terrain = 2, .hills = true},
     PaletteEntry::MajorRiver,
     {.terrain = 2, .hills = true, .river = true, .major = 1}},

    {"erase clears a forest", Rule::Erase, ForestedTundra, PaletteEntry::Forest, {.terrain = 0, .kind = OpenLand}},
    {"erase leaves open land", Rule::Erase, {.terrain = 4}, PaletteEntry::Forest, {.terrain = 4}},
    {"hills entry leaves mountains", Rule::Erase, PlainsWithMountains, PaletteEntry::Hills, PlainsWithMountains},
    {"mountains entry removes them, major stays",
     Rule::Erase,
     PlainsWithMountains,
     PaletteEntry::Mountains,
     {.terrain = 2, .major = 1}},
    {"mountains entry leaves hills",
     Rule::Erase,
     {.terrain = 2, .hills = true},
     PaletteEntry::Mountains,
     {.terrain = 2, .hills = true}},
    {"minor river entry removes a major river",
     Rule::Erase,
     {.terrain = 2, .river = true, .major = 1},
     PaletteEntry::MinorRiver,
     {.terrain = 2, .major = 1}},
    {"major river entry removes a minor river",
     Rule::Erase,
     PlainsWithMinorRiver,
     PaletteEntry::MajorRiver,
     {.terrain = 2}},
    {"terrain entries erase nothing",
     Rule::Erase,
     {.terrain = 2, .kind = ForestedLand, .hills = true, .river = true, .tribe = 1},
     PaletteEntry::Ocean,
     {.terrain = 2, .kind = ForestedLand, .hills = true, .river = true, .tribe = 1}},
};

// gtest finds this by argument-dependent lookup and prints each case's text in test names and
// failures.
void PrintTo(const RuleCase& c, std::ostream* os)
{
    *os << c.what;
}

class PaintAndEraseRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(PaintAndEraseRules, ChangeTheCellAsExpected)
{
    const RuleCase& c = GetParam();
    // Each row runs through exactly one of the two functions, chosen by its rule.
    const Tile after = c.rule == Rule::Paint ? PaintCell(c.before, c.entry) : EraseCell(c.before, c.entry);
    EXPECT_EQ(after, c.after) << c.what;
}

// Prefixes the generated test names with Cells.
INSTANTIATE_TEST_SUITE_P(Cells, PaintAndEraseRules, ::testing::ValuesIn(Cases));

}  // namespace
}  // namespace arvenna

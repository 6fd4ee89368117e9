/*
 * Tests flood selection and flood painting on small maps drawn as rows of letters. `CellOf` and
 * `GridOf` turn the letters into a `MapGrid`, and `Drawn` turns the found region back into rows so
 * expectations read as pictures. Whole-terrain and ground-only matching are checked, and
 * ground-only fills go through a document edit so each cell's result can be rebuilt with
 * `PaintCell` and `EraseCell`. Edge and size cases cover off-map starts, a full grid, and a long
 * winding region. `SameTerrain` is checked against the map file encoder.
 */
#include "editing/FloodFill.h"

#include "editing/PaintRules.h"
#include "files/MapFileFormat.h"
#include "support/EditorFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace arvenna {
namespace {

using Rows = std::vector<std::string>;

// '~' ocean, '.' plains, 'f' forested plains, 'h' hills on plains, 'g'
// grassland, 'v' plains with a village, 'r' plains with a minor river,
// 'm' forested plains with mountains, 's' sea lane.
Tile CellOf(char c)
{
    // Every letter other than '~' and 's' starts from the plains tile and changes one or a few
    // fields, so unknown letters read as plain plains.
    Tile t = testing::PlainsTile;
    switch (c) {
    case '~':
        return OceanTile;
    case 'f':
        t.kind = ForestedLand;
        break;
    case 'h':
        t.hills = true;
        break;
    case 'g':
        t.terrain = 4;
        break;
    case 'v':
        t.tribe = 3;
        break;
    case 'r':
        t.river = true;
        break;
    case 'm':
        t.kind = ForestedLand;
        t.hills = true;
        t.major = 1;
        break;
    case 's':
        // Built from scratch rather than from plains, so every field other than the two named
        // keeps its default.
        return Tile{.terrain = SeaLane, .kind = SpecialTerrain};
    default:
        break;
    }
    return t;
}

MapGrid GridOf(const Rows& rows)
{
    // Width comes from the first row, so every row must have the same length and `rows` must not
    // be empty.
    MapGrid grid(int(rows[0].size()), int(rows.size()));
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x)
            grid.at(x, y) = CellOf(rows[y][x]);
    }
    return grid;
}

// The region drawn as '*' over '-'.
Rows Drawn(const MapGrid& grid, const std::vector<QPoint>& region)
{
    // Marks each region cell once. Duplicates in the region would still draw as one '*', which is
    // why the tests also count the start cell.
    Rows rows(grid.height(), std::string(grid.width(), '-'));
    for (const QPoint& cell : region)
        rows[cell.y()][cell.x()] = '*';
    return rows;
}

// `start` is (x, y). Rows of `map` and `expected` are indexed by y and their characters by x.
struct FillCase {
    const char* name;
    Rows map;
    QPoint start;
    Rows expected;
};

TEST(FloodRegion, TakesTheFourConnectedCellsOfTheSameTerrain)
{
    const std::vector<FillCase> cases = {
        {"sea around two islands",
         {"~~~~~~", "~..~~~", "~..~.~", "~~~~~~"},
         {0, 0},
         {"******", "*--***", "*--*-*", "******"}},
        {"one island, not the other",
         {"~~~~~~", "~..~~~", "~..~.~", "~~~~~~"},
         {2, 2},
         {"------", "-**---", "-**---", "------"}},
        {"a lake is not the sea",
         {"~~~~~~", "~....~", "~.~~.~", "~....~", "~~~~~~"},
         {0, 4},
         {"******", "*----*", "*----*", "*----*", "******"}},
        {"a region touching every edge",
         {"..~..", "..~..", "~~~~~", "..~.."},
         {2, 2},
         {"--*--", "--*--", "*****", "--*--"}},
        {"a forest with holes of open land",
         {"fffff", "f.f.f", "fffff", "ff.ff"},
         {0, 0},
         {"*****", "*-*-*", "*****", "**-**"}},
        {"diagonal neighbours do not join", {"~.~", ".~.", "~.~"}, {1, 1}, {"---", "-*-", "---"}},
        {"hills are not the plains under them", {"..h", "hhh", "..."}, {0, 0}, {"**-", "---", "---"}},
        {"villages do not split a region", {"...", ".v.", "..."}, {0, 0}, {"***", "***", "***"}},
        {"another land terrain is a border", {"..g..", "..g..", "..g.."}, {4, 2}, {"---**", "---**", "---**"}},
    };
    for (const FillCase& c : cases) {
        const MapGrid grid = GridOf(c.map);
        const std::vector<QPoint> region = FloodRegion(grid, c.start);
        EXPECT_EQ(Drawn(grid, region), c.expected) << c.name;
        // Checks that the region holds its start cell, and holds it only once.
        EXPECT_EQ(std::count(region.begin(), region.end(), c.start), 1) << c.name;
    }
}

TEST(FloodRegion, GroundOnlyTakesTheGroundWhateverIsOnIt)
{
    const std::vector<FillCase> cases = {
        {"forests, relief, rivers and villages are all plains",
         {"~~~~~", "~fhr~", "~mv.~", "~~~~~"},
         {1, 1},
         {"-----", "-***-", "-***-", "-----"}},
        {"another land terrain is a border", {"f.g.h", "..g.."}, {0, 0}, {"**---", "**---"}},
        {"sea lane is not ocean", {"~~s~~", "~~s~~"}, {0, 0}, {"**---", "**---"}},
    };
    for (const FillCase& c : cases) {
        const MapGrid grid = GridOf(c.map);
        // `SameGround` compares only the ground, so forests, hills, rivers and villages on plains
        // join one region.
        EXPECT_EQ(Drawn(grid, FloodRegion(grid, c.start, FillMatch::SameGround)), c.expected) << c.name;
    }
}

// Each cell of a ground-only fill keeps what the paint rules let it keep:
// the fill does not give the region one look.
TEST(FillRegion, GroundOnlyAppliesTheRulesToEachCellOfTheGround)
{
    // Filling from (2,2) takes the plains cells f h r v in row 1 and m . . in row 2. The 'g' at
    // (4,2) is another terrain and stays out.
    const Rows map = {"~~~~~~", "~fhrv~", "~m..g~", "~~~~~~"};
    const Rows region = {"------", "-****-", "-***--", "------"};
    for (const auto& [entry, action] :
         std::vector<std::pair<PaletteEntry, BrushAction>>{{PaletteEntry::Ocean, BrushAction::Paint},
                                                           {PaletteEntry::Forest, BrushAction::Paint},
                                                           {PaletteEntry::Desert, BrushAction::Paint},
                                                           {PaletteEntry::Forest, BrushAction::Erase},
                                                           {PaletteEntry::Mountains, BrushAction::Erase}}) {
        SCOPED_TRACE(::testing::Message()
                     << "entry " << EntryIndex(entry) << (action == BrushAction::Erase ? " erased" : ""));
        EditorState state = testing::OpenMap(6, 4);
        testing::SetUpMap(state, [&](MapGrid& grid, VillageList& villages) {
            grid = GridOf(map);
            // One village sits on the 'v' tile, so the fill can show whether it survives.
            villages = {{3, 4, 1}};
        });
        // Each cell's expected value is rebuilt from this copy, so a fill that gave every cell one
        // tile would fail on the forested, hilly and river cells.
        const MapGrid before = state.document.grid();
        state.document.beginEdit(EditKind::Fill);
        FillRegion(state.document, {2, 2}, entry, action, FillMatch::SameGround);
        state.document.endEdit();
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 6; ++x) {
                Tile expected = before.at(x, y);
                if (region[y][x] == '*')
                    expected = action == BrushAction::Erase ? EraseCell(expected, entry) : PaintCell(expected, entry);
                // Any cell that can no longer hold a village loses its tribe, and the village list
                // must agree.
                if (!CanHoldVillage(expected))
                    expected.tribe = 0;
                EXPECT_EQ(state.document.grid().at(x, y), expected) << x << "," << y;
            }
        }
        // Only the ocean entry turns the village's cell into something that cannot hold it, so
        // only then does the list empty.
        EXPECT_EQ(state.document.villages().size(), entry == PaletteEntry::Ocean ? 0u : 1u);
    }
}

TEST(FloodRegion, EachCellOnceAndNothingOffTheMap)
{
    const MapGrid grid(40, 30, OceanTile);
    // Starting at the far corner (39,29), the region must cover all 1200 cells. A full drawing
    // plus the size shows there are no repeats.
    const std::vector<QPoint> region = FloodRegion(grid, {39, 29});
    EXPECT_EQ(region.size(), 40u * 30u);
    EXPECT_EQ(Drawn(grid, region), Rows(30, std::string(40, '*')));
    // A start one past the right edge, or at a negative x, yields an empty region rather than
    // reading outside the grid.
    EXPECT_TRUE(FloodRegion(grid, {40, 0}).empty());
    EXPECT_TRUE(FloodRegion(grid, {-1, 5}).empty());
}

TEST(FloodRegion, AMillionCellWindingRegionNeedsNoRecursion)
{
    // A serpentine: every other row is closed but for one end, so the region
    // is one path a million cells long.
    const int side = 1000;
    MapGrid grid(side, side, OceanTile);
    // Odd rows become plains walls. Each wall keeps one ocean gap, so the even ocean rows join
    // into a single path.
    for (int y = 1; y < side; y += 2) {
        for (int x = 0; x < side; ++x)
            grid.at(x, y) = testing::PlainsTile;
        // The gap alternates ends: y=1 gives `(0)%2 = 0`, so the right end; y=3 gives 1, so the
        // left end.
        grid.at((y / 2) % 2 ? 0 : side - 1, y) = OceanTile;
    }
    const std::size_t ocean = std::count(grid.cells().begin(), grid.cells().end(), OceanTile);
    // The expected size is counted from the grid. A fill that recursed once per cell along this
    // path would exhaust the stack.
    EXPECT_EQ(FloodRegion(grid, {0, 0}).size(), ocean);
}

TEST(SameTerrain, MatchesTheMapFileByte)
{
    // Every cell a map file can hold, with and without a village.
    std::vector<Tile> cells;
    // All 256 bytes are decoded, each also paired with a tribe. `SameTerrain` must then agree with
    // the encoder on whether the tribe counts.
    for (int byte = 0; byte < 256; ++byte) {
        Tile t = DecodeTerrainByte(std::uint8_t(byte));
        cells.push_back(t);
        t.tribe = 5;
        cells.push_back(t);
    }
    for (const Tile& a : cells) {
        // Compares all 512 by 512 pairs, and `ASSERT` stops at the first mismatch instead of
        // flooding the log.
        for (const Tile& b : cells)
            ASSERT_EQ(SameTerrain(a, b), EncodeTerrainByte(a) == EncodeTerrainByte(b));
    }
}

}  // namespace
}  // namespace arvenna

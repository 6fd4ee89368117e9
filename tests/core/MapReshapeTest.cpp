// Resize and Offset as the document makes them: hand-worked 3 x 3 maps for
// every anchor, growing and shrinking, with the villages that travel along,
// and the undo step that brings back the map, its size and its village list.
#include "core/MapDocument.h"

#include <QSignalSpy>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace arvenna {
namespace {

// A map drawn as text, a row a line: '0'..'7' open land of that terrain,
// '8' forested tundra, '~' ocean (the fill of the new cells).
Tile CellOf(char c)
{
    if (c == '~')
        return OceanTile;
    if (c == '8')
        return {.terrain = 0, .kind = ForestedLand};
    return {.terrain = static_cast<std::uint8_t>(c - '0'), .kind = OpenLand};
}

MapGrid GridOf(const std::vector<std::string>& rows)
{
    MapGrid grid(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x)
            grid.at(x, y) = CellOf(rows[y][x]);
    }
    return grid;
}

// The map as text again, villages left out.
std::vector<std::string> RowsOf(const MapGrid& grid)
{
    std::vector<std::string> rows;
    for (int y = 0; y < grid.height(); ++y) {
        std::string row;
        for (int x = 0; x < grid.width(); ++x) {
            const Tile& t = grid.at(x, y);
            row += t.kind == SpecialTerrain ? '~' : t.kind == ForestedLand ? '8' : static_cast<char>('0' + t.terrain);
        }
        rows.push_back(row);
    }
    return rows;
}

const std::vector<std::string> Start = {"012", "345", "678"};
// Tribe 1 on the top left cell, 3 in the middle, 2 on the bottom right.
const VillageList StartVillages = {{1, 0, 0}, {3, 1, 1}, {2, 2, 2}};

MapDocument StartDocument(VillageList villages = StartVillages)
{
    MapDocument document;
    document.replaceMap(GridOf(Start), std::move(villages), QStringLiteral("m.mp"), false, false);
    return document;
}

// Everything of the document an undo must bring back: the cells (with their
// village marks), the list, and each cell's link to its entry.
struct Snapshot {
    MapGrid grid;
    VillageList villages;
    std::vector<std::int32_t> links;

    explicit Snapshot(const MapDocument& document) : grid(document.grid()), villages(document.villages())
    {
        for (int y = 0; y < grid.height(); ++y) {
            for (int x = 0; x < grid.width(); ++x)
                links.push_back(document.villageIndexAt(x, y));
        }
    }
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

// Each village marks its cell and its cell links back to it.
void ExpectVillagesMarkTheirCells(const MapDocument& document)
{
    for (std::size_t i = 0; i < document.villages().size(); ++i) {
        const Village& v = document.villages()[i];
        ASSERT_TRUE(document.grid().contains(v.x, v.y));
        EXPECT_EQ(document.grid().at(v.x, v.y).tribe, v.tribe);
        EXPECT_EQ(document.villageIndexAt(v.x, v.y), static_cast<std::int32_t>(i));
    }
}

struct ResizeCase {
    MapAnchor anchor;
    int width;
    int height;
    std::vector<std::string> rows;
    VillageList villages;
};

// Growing by two columns and one row: the centre shares the columns and
// gives the odd row to the south. Shrinking by one column and two rows: the
// centre takes the odd column from the east, a row from each side.
const std::vector<ResizeCase> ResizeCases = {
    {MapAnchor::NorthWest, 5, 4, {"012~~", "345~~", "678~~", "~~~~~"}, {{1, 0, 0}, {3, 1, 1}, {2, 2, 2}}},
    {MapAnchor::North, 5, 4, {"~012~", "~345~", "~678~", "~~~~~"}, {{1, 1, 0}, {3, 2, 1}, {2, 3, 2}}},
    {MapAnchor::NorthEast, 5, 4, {"~~012", "~~345", "~~678", "~~~~~"}, {{1, 2, 0}, {3, 3, 1}, {2, 4, 2}}},
    {MapAnchor::West, 5, 4, {"012~~", "345~~", "678~~", "~~~~~"}, {{1, 0, 0}, {3, 1, 1}, {2, 2, 2}}},
    {MapAnchor::Centre, 5, 4, {"~012~", "~345~", "~678~", "~~~~~"}, {{1, 1, 0}, {3, 2, 1}, {2, 3, 2}}},
    {MapAnchor::East, 5, 4, {"~~012", "~~345", "~~678", "~~~~~"}, {{1, 2, 0}, {3, 3, 1}, {2, 4, 2}}},
    {MapAnchor::SouthWest, 5, 4, {"~~~~~", "012~~", "345~~", "678~~"}, {{1, 0, 1}, {3, 1, 2}, {2, 2, 3}}},
    {MapAnchor::South, 5, 4, {"~~~~~", "~012~", "~345~", "~678~"}, {{1, 1, 1}, {3, 2, 2}, {2, 3, 3}}},
    {MapAnchor::SouthEast, 5, 4, {"~~~~~", "~~012", "~~345", "~~678"}, {{1, 2, 1}, {3, 3, 2}, {2, 4, 3}}},

    {MapAnchor::NorthWest, 2, 1, {"01"}, {{1, 0, 0}}},
    {MapAnchor::North, 2, 1, {"01"}, {{1, 0, 0}}},
    {MapAnchor::NorthEast, 2, 1, {"12"}, {}},
    {MapAnchor::West, 2, 1, {"34"}, {{3, 1, 0}}},
    {MapAnchor::Centre, 2, 1, {"34"}, {{3, 1, 0}}},
    {MapAnchor::East, 2, 1, {"45"}, {{3, 0, 0}}},
    {MapAnchor::SouthWest, 2, 1, {"67"}, {}},
    {MapAnchor::South, 2, 1, {"67"}, {}},
    {MapAnchor::SouthEast, 2, 1, {"78"}, {{2, 1, 0}}},
};

TEST(MapReshape, EveryAnchorGrowingAndShrinkingMovesCellsAndVillagesAndUndoesExactly)
{
    for (const ResizeCase& c : ResizeCases) {
        SCOPED_TRACE(::testing::Message() << "anchor " << static_cast<int>(c.anchor) << " to " << c.width << " x "
                                          << c.height);
        MapDocument document = StartDocument();
        const Snapshot before(document);

        ASSERT_TRUE(document.reshapeMap(EditKind::Resize,
                                        ResizeTo({3, 3}, {c.width, c.height}, c.anchor, OceanTile)));
        EXPECT_EQ(RowsOf(document.grid()), c.rows);
        EXPECT_EQ(document.villages(), c.villages);
        ExpectVillagesMarkTheirCells(document);
        EXPECT_EQ(document.undoStack().undoText(), QStringLiteral("Resize"));
        const Snapshot after(document);

        document.undo();
        EXPECT_TRUE(Snapshot(document) == before);
        document.redo();
        EXPECT_TRUE(Snapshot(document) == after);
    }
}

TEST(MapReshape, OffsetWrapsRoundTheEdgesOrDropsWhatItPushesOff)
{
    struct OffsetCase {
        QPoint by;
        bool wrap;
        std::vector<std::string> rows;
        VillageList villages;
    };
    const std::vector<OffsetCase> cases = {
        // Row 1 comes up to the top, every row turned right by one.
        {{1, -1}, true, {"534", "867", "201"}, {{1, 1, 2}, {3, 2, 0}, {2, 0, 1}}},
        // The same shift taken round the map's size is the same offset.
        {{-2, 2}, true, {"534", "867", "201"}, {{1, 1, 2}, {3, 2, 0}, {2, 0, 1}}},
        {{1, -1}, false, {"~34", "~67", "~~~"}, {{3, 2, 0}}},
        // Pushed wholly off: only the fill is left.
        {{0, 5}, false, {"~~~", "~~~", "~~~"}, {}},
    };
    for (const OffsetCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "by " << c.by.x() << "," << c.by.y() << (c.wrap ? " wrapping" : ""));
        MapDocument document = StartDocument();
        const Snapshot before(document);
        ASSERT_TRUE(document.reshapeMap(EditKind::Offset, OffsetBy({3, 3}, c.by, c.wrap, OceanTile)));
        EXPECT_EQ(RowsOf(document.grid()), c.rows);
        EXPECT_EQ(document.villages(), c.villages);
        ExpectVillagesMarkTheirCells(document);
        document.undo();
        EXPECT_TRUE(Snapshot(document) == before);
    }
}

TEST(MapReshape, EntriesThatMarkNoCellAreRemovedAndComeBackWithUndo)
{
    // As a village file may hold them: an entry off the map, and a cell that
    // a later entry took over from an earlier one.
    const VillageList villages = {{1, 0, 0}, {5, 7, 7}, {3, 1, 1}, {4, 1, 1}};
    MapDocument document = StartDocument(villages);
    const Snapshot before(document);
    EXPECT_EQ(VillagesRemovedByTribe(villages, {3, 3}, ResizeTo({3, 3}, {4, 4}, MapAnchor::SouthEast, OceanTile)),
              (TribeCounts{0, 0, 0, 0, 0, 1, 0, 0, 0}));

    document.reshapeMap(EditKind::Resize, ResizeTo({3, 3}, {4, 4}, MapAnchor::SouthEast, OceanTile));
    EXPECT_EQ(document.villages(), (VillageList{{1, 1, 1}, {3, 2, 2}, {4, 2, 2}}));
    EXPECT_EQ(document.villageIndexAt(2, 2), 2);  // the later entry keeps the cell
    EXPECT_EQ(document.grid().at(2, 2).tribe, 4);

    document.undo();
    EXPECT_TRUE(Snapshot(document) == before);
    EXPECT_EQ(document.villageIndexAt(1, 1), 3);
}

TEST(MapReshape, NothingToChangeMakesNoStep)
{
    MapDocument document = StartDocument();
    EXPECT_FALSE(document.reshapeMap(EditKind::Resize, ResizeTo({3, 3}, {3, 3}, MapAnchor::SouthEast, OceanTile)));
    EXPECT_FALSE(document.reshapeMap(EditKind::Offset, OffsetBy({3, 3}, {3, -6}, true, OceanTile)));
    EXPECT_EQ(document.undoStack().count(), 0);
    EXPECT_FALSE(document.dirty());
}

TEST(MapReshape, ANewSizeIsAnnouncedWithTheShiftOfTheCellsBothWays)
{
    MapDocument document = StartDocument();
    QSignalSpy replaced(&document.events(), &DocumentEvents::mapReplaced);
    QSignalSpy cells(&document.events(), &DocumentEvents::cellsChanged);
    QSignalSpy villages(&document.events(), &DocumentEvents::villagesChanged);

    document.reshapeMap(EditKind::Resize, ResizeTo({3, 3}, {5, 4}, MapAnchor::SouthEast, OceanTile));
    document.undo();
    ASSERT_EQ(replaced.count(), 2);
    EXPECT_EQ(replaced[0], (QVariantList{QSize(5, 4), QPoint(2, 1)}));
    EXPECT_EQ(replaced[1], (QVariantList{QSize(3, 3), QPoint(-2, -1)}));
    EXPECT_EQ(cells.count(), 0);
    EXPECT_EQ(villages.count(), 2);

    // The same size: the cells changed, the map was not replaced.
    replaced.clear();
    document.reshapeMap(EditKind::Offset, OffsetBy({3, 3}, {1, 0}, true, OceanTile));
    EXPECT_EQ(replaced.count(), 0);
    ASSERT_EQ(cells.count(), 1);
    EXPECT_EQ(cells[0][0].value<MapChanges>().area, QRect(0, 0, 3, 3));
}

// The history keeps what a resize drops, never a copy of the map: shrinking
// a 1000 x 1000 map to 900 x 900 keeps the 190 000 cells cut off, and
// growing it keeps nothing of its cells.
TEST(MapReshape, TheHistoryKeepsOnlyTheCellsThatFallOff)
{
    constexpr int Side = 1000;
    MapDocument document;
    document.replaceMap(MapGrid(Side, Side, CellOf('4')), {}, {}, false, false);

    document.reshapeMap(EditKind::Resize, ResizeTo({Side, Side}, {900, 900}, MapAnchor::Centre, OceanTile));
    const std::size_t dropped = (Side * Side - 900 * 900) * sizeof(Tile);
    EXPECT_GE(document.historyBytes(), dropped);
    EXPECT_LT(document.historyBytes(), dropped + 4096);

    const std::size_t afterShrink = document.historyBytes();
    document.reshapeMap(EditKind::Resize, ResizeTo({900, 900}, {1100, 1100}, MapAnchor::Centre, OceanTile));
    EXPECT_LT(document.historyBytes() - afterShrink, 4096u);
    document.undo();
    document.undo();
    EXPECT_EQ(document.grid(), MapGrid(Side, Side, CellOf('4')));
}

}  // namespace
}  // namespace arvenna

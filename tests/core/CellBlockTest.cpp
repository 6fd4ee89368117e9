#include "core/CellBlock.h"

#include <gtest/gtest.h>

namespace arvenna {
namespace {

// A block drawn as rows of letters: 'a'..'h' a cell of land terrain 0..7
// that belongs to the block, '.' a cell of its rectangle that does not.
CellBlock BlockOf(const std::vector<std::string>& rows, VillageList villages)
{
    CellBlock block;
    block.size = QSize(int(rows[0].size()), int(rows.size()));
    for (const std::string& row : rows) {
        for (const char c : row) {
            block.cells.push_back(c == '.' ? OceanTile : Tile{.terrain = std::uint8_t(c - 'a'), .kind = OpenLand});
            block.taken.push_back(c == '.' ? 0 : 1);
        }
    }
    block.villages = std::move(villages);
    return block;
}

std::vector<std::string> Rows(const CellBlock& block)
{
    std::vector<std::string> rows;
    for (int y = 0; y < block.size.height(); ++y) {
        std::string row;
        for (int x = 0; x < block.size.width(); ++x)
            row += block.takes(x, y) ? char('a' + block.cells[block.index(x, y)].terrain) : '.';
        rows.push_back(row);
    }
    return rows;
}

TEST(CellBlock, FlipsAndQuarterTurnsOfAThreeByTwoBlockMoveCellsAndVillagesAlike)
{
    // a b c      villages: tribe 1 on a, tribe 2 on f; e is not part of it
    // d . f
    const CellBlock block = BlockOf({"abc", "d.f"}, {{1, 0, 0}, {2, 2, 1}});
    struct Case {
        BlockTurn turn;
        std::vector<std::string> rows;
        VillageList villages;
    };
    const Case cases[] = {
        {BlockTurn::FlipHorizontal, {"cba", "f.d"}, {{1, 2, 0}, {2, 0, 1}}},
        {BlockTurn::FlipVertical, {"d.f", "abc"}, {{1, 0, 1}, {2, 2, 0}}},
        {BlockTurn::RotateClockwise, {"da", ".b", "fc"}, {{1, 1, 0}, {2, 0, 2}}},
        {BlockTurn::RotateAnticlockwise, {"cf", "b.", "ad"}, {{1, 0, 2}, {2, 1, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.turn));
        const CellBlock turned = TurnedBlock(block, c.turn);
        EXPECT_EQ(Rows(turned), c.rows);
        EXPECT_EQ(turned.villages, c.villages);
    }
    // Each turn undone by its opposite; four quarter turns come back.
    EXPECT_EQ(TurnedBlock(TurnedBlock(block, BlockTurn::FlipHorizontal), BlockTurn::FlipHorizontal), block);
    EXPECT_EQ(TurnedBlock(TurnedBlock(block, BlockTurn::RotateClockwise), BlockTurn::RotateAnticlockwise), block);
    CellBlock round = block;
    for (int i = 0; i < 4; ++i)
        round = TurnedBlock(round, BlockTurn::RotateClockwise);
    EXPECT_EQ(round, block);
}

TEST(CellBlock, AQuarterTurnKeepsTheMiddleAndTurningBackComesHome)
{
    const QPoint at(10, 20);
    const QPoint turned = TurnedOrigin(QSize(5, 2), at, BlockTurn::RotateClockwise);
    EXPECT_EQ(turned, QPoint(11, 19));
    EXPECT_EQ(TurnedOrigin(QSize(2, 5), turned, BlockTurn::RotateAnticlockwise), at);
    EXPECT_EQ(TurnedOrigin(QSize(5, 2), at, BlockTurn::FlipVertical), at);
}

}  // namespace
}  // namespace arvenna

/*
 * Round-trips blocks of cells through the clipboard byte format, and checks that the decoder
 * rejects each damaged copy. The encoding is a 9-byte header, one byte per cell, a mask of copied
 * cells, a 4-byte village count and 5 bytes per village. The refusal test patches single bytes at
 * those offsets to build each bad case.
 */
#include "files/CellClipboard.h"

#include <gtest/gtest.h>

#include <functional>

namespace arvenna {
namespace {

// 3 x 2 cells, the middle of the lower row not part of the copy; forested
// grassland with hills and a major river, and two villages.
CellBlock SampleBlock()
{
    CellBlock block;
    block.size = QSize(3, 2);
    block.cells = {Tile{.terrain = 4, .kind = ForestedLand, .hills = true},
                   Tile{.terrain = 2, .kind = OpenLand, .river = true, .major = 1},
                   OceanTile,
                   Tile{.terrain = 0, .kind = SpecialTerrain},
                   OceanTile,
                   Tile{.terrain = 7, .kind = OpenLand}};
    // One mask byte holds all six flags, and cell 4, the middle of the lower row, is left out.
    block.taken = {1, 1, 1, 1, 0, 1};
    // Entries are tribe, x, y: tribe 8 at (2, 1) and tribe 1 at (0, 0).
    block.villages = {{8, 2, 1}, {1, 0, 0}};
    return block;
}

TEST(CellClipboard, ACopyReadsBackAsTheSameCellsMaskAndVillages)
{
    const QByteArray bytes = EncodeCellBlock(SampleBlock());
    // Header, six map bytes, one mask byte, the count and two villages.
    EXPECT_EQ(bytes.size(), 9 + 6 + 1 + 4 + 2 * 5);
    // Byte 4 is the format number, 2 for this writer, followed by the width 3 and the height 2 in
    // two bytes each, low byte first.
    EXPECT_TRUE(bytes.startsWith("ARVC\x02\x03\x00\x02\x00"));
    const std::optional<CellBlock> read = DecodeCellBlock(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, SampleBlock());

    // What an editor of the first format put on the clipboard: the count in 16 bits.
    QByteArray first = bytes;
    // Format 1 kept the count in two bytes, so dropping the upper two of the four count bytes
    // turns this copy into one of that format.
    first[4] = 1;
    first.remove(9 + 6 + 1 + 2, 2);
    EXPECT_EQ(DecodeCellBlock(first), SampleBlock());
}

TEST(CellClipboard, MoreVillagesThanSixteenBitsCountTravel)
{
    CellBlock block;
    block.size = QSize(300, 240);
    block.cells.assign(300 * 240, Tile{.terrain = 2, .kind = OpenLand});
    block.taken.assign(300 * 240, 1);
    // 70,000 villages exceed 65535, so only a 4-byte count carries them all, and the 300 by 240
    // block gives each one its own cell.
    for (int i = 0; i < 70'000; ++i)
        block.villages.push_back({std::uint8_t(1 + i % 8), std::int16_t(i % 300), std::int16_t(i / 300)});
    const std::optional<CellBlock> read = DecodeCellBlock(EncodeCellBlock(block));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->villages.size(), 70'000u);
    EXPECT_EQ(*read, block);
}

TEST(CellClipboard, AnythingButAWholeSoundCopyIsRefused)
{
    const QByteArray good = EncodeCellBlock(SampleBlock());
    constexpr int Mask = 9 + 6;
    // Each village is 5 bytes: the tribe, then x and y in two bytes each, so FirstVillage + 1 is
    // the low byte of x and FirstVillage + 3 that of y.
    constexpr int FirstVillage = Mask + 1 + 4;
    struct Case {
        const char* name;
        std::function<void(QByteArray&)> spoil;
    };
    // Setting x to 1 moves the first village to (1, 1), the cell the mask leaves out, and moving
    // the second to (2, 1) stacks it on the first.
    const Case cases[] = {
        {"another format", [](QByteArray& b) { b[0] = 'X'; }},
        {"a later format", [](QByteArray& b) { b[4] = 3; }},
        {"a village count beyond the bytes", [](QByteArray& b) { b[Mask + 1 + 3] = char(0xff); }},
        {"no width", [](QByteArray& b) { b[5] = 0; }},
        {"wider than the bytes", [](QByteArray& b) { b[5] = 4; }},
        {"a side beyond 32767", [](QByteArray& b) { b[6] = char(0x80); }},
        {"one byte short", [](QByteArray& b) { b.chop(1); }},
        {"a byte left over", [](QByteArray& b) { b.append('\0'); }},
        {"a village of no tribe", [](QByteArray& b) { b[FirstVillage] = 0; }},
        {"a village of tribe 9", [](QByteArray& b) { b[FirstVillage] = 9; }},
        {"a village off the block", [](QByteArray& b) { b[FirstVillage + 1] = 3; }},
        {"a village on a cell not copied", [](QByteArray& b) { b[FirstVillage + 1] = 1; }},
        {"two villages on one cell", [](QByteArray& b) { b[FirstVillage + 5 + 1] = 2, b[FirstVillage + 5 + 3] = 1; }},
        {"an empty clipboard", [](QByteArray& b) { b.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray spoilt = good;
        c.spoil(spoilt);
        // Every case must yield no block at all, not a partly read one.
        EXPECT_FALSE(DecodeCellBlock(spoilt));
    }
}

}  // namespace
}  // namespace arvenna

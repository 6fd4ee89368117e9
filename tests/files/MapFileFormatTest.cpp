/*
 * Tests the map file codec: a six-byte header of width, height and a word, each little-endian,
 * then one terrain byte per cell row by row from the top, then two zero layers of the same size.
 * Terrain bytes are checked both ways and over all 256 values, and whole files are round-tripped.
 * Malformed or oversized files must be refused with a matching MapFileProblem and an empty grid.
 * The last test decodes in a child process whose address space is capped, so that an allocation
 * failure must come back as OutOfMemory.
 */
#include "files/MapFileFormat.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cstdlib>

#include <sys/resource.h>
#include <unistd.h>

namespace arvenna {
namespace {

// Lays out each value low byte first; for example Header(16, -16) gives 10 00 F0 FF, the form of a
// negative height.
QByteArray Header(int width, int height, int word = MapHeaderWord)
{
    const char bytes[] = {char(width & 0xFF), char(width >> 8),  char(height & 0xFF),
                          char(height >> 8),  char(word & 0xFF), char(word >> 8)};
    return QByteArray(bytes, sizeof bytes);
}

TEST(MapFileFormat, TerrainBytes)
{
    struct ByteCase {
        const char* what;
        Tile tile;
        std::uint8_t byte;
    };
    const ByteCase cases[] = {
        {"ocean", OceanTile, 0x19},
        {"arctic", {.terrain = Arctic, .kind = SpecialTerrain}, 0x18},
        {"sea lane", {.terrain = SeaLane, .kind = SpecialTerrain}, 0x1A},
        {"open swamp", {.terrain = 7}, 0x07},
        {"forested plains, minor river", {.terrain = 2, .kind = ForestedLand, .river = true}, 0x4A},
        {"forested plains, mountains", {.terrain = 2, .kind = ForestedLand, .hills = true, .major = 1}, 0xAA},
        {"hills and minor river", {.terrain = 4, .hills = true, .river = true}, 0x64},
        {"major alone", {.terrain = 0, .major = 1}, 0x80},
        {"arctic, major river", {.terrain = Arctic, .kind = SpecialTerrain, .river = true, .major = 1}, 0xD8},
    };
    // Each pair is checked both ways, so these tiles and bytes map one to one.
    for (const ByteCase& c : cases) {
        EXPECT_EQ(EncodeTerrainByte(c.tile), c.byte) << c.what;
        EXPECT_EQ(DecodeTerrainByte(c.byte), c.tile) << c.what;
    }
}

TEST(MapFileFormat, HighCoverBitAloneReadsAsForestAndIsWrittenAsForest)
{
    // 0x10 is not a byte the encoder produces: it decodes as forested terrain 0 but writes back as
    // 0x08, so such bytes are normalised rather than kept.
    const Tile tile = DecodeTerrainByte(0x10);
    EXPECT_EQ(tile, (Tile{.terrain = 0, .kind = ForestedLand}));
    EXPECT_EQ(EncodeTerrainByte(tile), 0x08);
}

TEST(MapFileFormat, NewSixteenBySixteenMapIsHeaderOceanAndTwoZeroLayers)
{
    // A 16×16 map takes 6 + 256 + 2×256 = 774 bytes, with ocean's 0x19 in every terrain byte.
    const QByteArray bytes = EncodeMapFile(MapGrid(16, 16, OceanTile));
    ASSERT_EQ(bytes.size(), 774);
    EXPECT_EQ(bytes.first(6), QByteArray::fromHex("100010000400"));
    EXPECT_EQ(bytes.sliced(6, 256), QByteArray(256, '\x19'));
    EXPECT_EQ(bytes.sliced(262), QByteArray(512, '\0'));
}

TEST(MapFileFormat, RowsAreStoredTopFirstAndCellsLeftToRight)
{
    MapGrid grid(3, 2, OceanTile);
    // at takes column then row, so (2, 0) is the third byte of the top row and (0, 1) opens the
    // second: 19 19 05 then 06 19 19.
    grid.at(2, 0) = Tile{.terrain = 5};
    grid.at(0, 1) = Tile{.terrain = 6};
    const QByteArray bytes = EncodeMapFile(grid);
    EXPECT_EQ(bytes.first(6), QByteArray::fromHex("030002000400"));
    EXPECT_EQ(bytes.sliced(6, 6), QByteArray::fromHex("191905061919"));

    const DecodedMap decoded = DecodeMapFile(bytes);
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(decoded.grid, grid);
}

TEST(MapFileFormat, EveryWrittenByteReadsAndWritesBackTheSame)
{
    // Every terrain byte the editor can write, on a map wider than high.
    QByteArray file = Header(64, 4);
    QByteArray terrain;
    // Passing each byte through decode then encode leaves only bytes the encoder writes, and 64×4
    // holds exactly 256 cells, one per value.
    for (int byte = 0; byte < 256; ++byte)
        terrain += char(EncodeTerrainByte(DecodeTerrainByte(std::uint8_t(byte))));
    file += terrain + QByteArray(2 * 256, '\0');

    const DecodedMap decoded = DecodeMapFile(file);
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(decoded.grid.width(), 64);
    EXPECT_EQ(decoded.grid.height(), 4);
    EXPECT_EQ(EncodeMapFile(decoded.grid), file);
}

TEST(MapFileFormat, HeaderWordAndLowerLayersAreNotReadAndWrittenAfresh)
{
    // Header word 77 and lower-layer bytes 01 to 04 are ignored on reading; re-encoding writes the
    // standard word and four zero bytes for the 2×1 map.
    QByteArray file = Header(2, 1, 77) + QByteArray::fromHex("19AA") + QByteArray::fromHex("01020304");
    const DecodedMap decoded = DecodeMapFile(file);
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(EncodeMapFile(decoded.grid), Header(2, 1) + QByteArray::fromHex("19AA") + QByteArray(4, '\0'));

    // The lower layers are not needed at all.
    EXPECT_TRUE(DecodeMapFile(Header(2, 1) + QByteArray::fromHex("19AA")).ok());
}

TEST(MapFileFormat, IncompleteOrTooLargeFilesAreRefused)
{
    struct RefusalCase {
        const char* what;
        QByteArray bytes;
        MapFileProblem problem;
        qint64 availableMemory = UnlimitedMemory;
    };
    // The two header-only cases are TooLarge rather than Truncated, so size is judged from the
    // header before cell bytes are required; width 0 and negative height bring 768 bytes, enough
    // that only the size can be wrong.
    const RefusalCase cases[] = {
        {"empty", {}, MapFileProblem::Truncated},
        {"half a header", Header(16, 16).first(5), MapFileProblem::Truncated},
        {"one terrain byte short", Header(16, 16) + QByteArray(255, '\x19'), MapFileProblem::Truncated},
        {"largest header, no cells", Header(32767, 32767), MapFileProblem::TooLarge},
        {"one row beyond the cell limit", Header(10000, 10001), MapFileProblem::TooLarge},
        {"more than the memory holds", Header(100, 100) + QByteArray(10000, '\x19'), MapFileProblem::TooLarge,
         MapMemoryNeeded(10000) - 1},
        {"width 0", Header(0, 16) + QByteArray(768, '\x19'), MapFileProblem::BadSize},
        {"negative height", Header(16, -16) + QByteArray(768, '\x19'), MapFileProblem::BadSize},
    };
    for (const RefusalCase& c : cases) {
        const DecodedMap decoded = DecodeMapFile(c.bytes, c.availableMemory);
        EXPECT_EQ(decoded.problem, c.problem) << c.what;
        EXPECT_TRUE(decoded.grid.empty()) << c.what;
    }
    // Just enough memory is enough, and a refused map still tells its size.
    EXPECT_TRUE(DecodeMapFile(Header(100, 100) + QByteArray(10000, '\x19'), MapMemoryNeeded(10000)).ok());
    // Refused from its header alone, yet width and height still come back in the result.
    const DecodedMap refused = DecodeMapFile(Header(12000, 12000));
    EXPECT_EQ(refused.problem, MapFileProblem::TooLarge);
    EXPECT_EQ(refused.width, 12000);
    EXPECT_EQ(refused.height, 12000);
}

// In a child process whose address space is cut down to leave room for the
// file's bytes but not for its grid; the exit status tells what was decoded.
[[noreturn]] void DecodeWithTooLittleMemory()
{
    constexpr int Side = 7000;  // 49 million cells, 196 MB of grid
    // The file, about 49 MB, is built before the limit is set, so the limit is met only by what
    // decoding allocates.
    const QByteArray file = Header(Side, Side) + QByteArray(qsizetype(Side) * Side, '\x19');
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        std::exit(2);
    // The first field of statm is the whole program size in pages; times the page size it gives
    // the address space now in use.
    const rlim_t used = statm.readAll().split(' ').first().toULongLong() * sysconf(_SC_PAGESIZE);
    const rlim_t room = 64 * 1024 * 1024;
    // Soft and hard limits both sit 64 MB above current use, well below the grid's size.
    const rlimit limit{used + room, used + room};
    if (setrlimit(RLIMIT_AS, &limit) != 0)
        std::exit(3);
    const DecodedMap decoded = DecodeMapFile(file);
    // Exit 0 only for OutOfMemory with an empty grid and 1 for any other outcome; 2 and 3 mean the
    // setup itself could not be made.
    std::exit(decoded.problem == MapFileProblem::OutOfMemory && decoded.grid.empty() ? 0 : 1);
}

TEST(MapFileFormatDeathTest, AnAllocationThatFailsAllTheSameIsReported)
{
    // The threadsafe style re-runs the test binary for the child, so the cap lands on a fresh
    // process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(DecodeWithTooLittleMemory(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace arvenna

/*
 * Converts between a MapGrid and the bytes of the game's map file. Encoding packs each Tile into
 * one terrain byte with TerrainByte and writes it after the header, leaving the other two layers
 * zero. Decoding runs in a fixed order: JudgeMapHeader refuses a short, zero-sized or oversized
 * header, then the length is checked against MapFileBytesNeeded, then the grid is allocated. Each
 * byte is then turned into a Tile through a 256-entry table built once from TileOf.
 */
#include "MapFileFormat.h"

#include <QtEndian>

#include <array>
#include <new>

namespace arvenna {

namespace {

// The masks follow the bit layout given in the header: three terrain bits, two cover bits, then
// hills, river and major.
constexpr std::uint8_t TerrainBits = 0x07;
constexpr std::uint8_t CoverLowBit = 0x08;
constexpr std::uint8_t CoverHighBit = 0x10;
constexpr std::uint8_t HillsBit = 0x20;
constexpr std::uint8_t RiverBit = 0x40;
constexpr std::uint8_t MajorBit = 0x80;

// Both callers check that the view holds a whole header before reading a word from it.
std::int16_t ReadWord(QByteArrayView bytes, int offset)
{
    return qFromLittleEndian<std::int16_t>(bytes.data() + offset);
}

void WriteWord(char* destination, std::int16_t value)
{
    qToLittleEndian(value, destination);
}

// The cover bits by kind: forested land sets the low bit, special terrain both.
constexpr std::array<std::uint8_t, 4> CoverBits = {0, CoverLowBit, CoverLowBit | CoverHighBit,
                                                   CoverLowBit | CoverHighBit};

// Without branches: on a map of mixed terrain they would be mispredicted cell by cell.
inline std::uint8_t TerrainByte(const Tile& tile)
{
    // Each field lands in its own bits, with hills and river multiplied by their bit. A major
    // value other than 1 encodes as 0. A kind of 3 takes the same cover bits as kind 2, so it
    // reads back as kind 2.
    return static_cast<std::uint8_t>((tile.terrain & TerrainBits) | CoverBits[tile.kind & 3] | tile.hills * HillsBit
                                     | tile.river * RiverBit | (tile.major == 1) * MajorBit);
}

Tile TileOf(std::uint8_t byte)
{
    Tile tile;
    tile.terrain = byte & TerrainBits;
    // The high cover bit alone counts as forest, like the low one alone.
    tile.kind = static_cast<std::uint8_t>(((byte & CoverLowBit) ? 1 : 0) + ((byte & CoverHighBit) ? 1 : 0));
    tile.hills = (byte & HillsBit) != 0;
    tile.river = (byte & RiverBit) != 0;
    tile.major = (byte & MajorBit) ? 1 : 0;
    return tile;
}

// Every terrain byte's cell, looked up rather than taken apart for each cell.
const std::array<Tile, 256>& TilesByByte()
{
    // Filled on first use from TileOf for all 256 bytes; after that every decode is a plain index
    // into it.
    static const std::array<Tile, 256> tiles = [] {
        std::array<Tile, 256> table;
        for (int byte = 0; byte < 256; ++byte)
            table[byte] = TileOf(static_cast<std::uint8_t>(byte));
        return table;
    }();
    return tiles;
}

}  // namespace

std::uint8_t EncodeTerrainByte(const Tile& tile)
{
    return TerrainByte(tile);
}

Tile DecodeTerrainByte(std::uint8_t byte)
{
    return TilesByByte()[byte];
}

QByteArray EncodeMapFile(const MapGrid& grid)
{
    // Computed in qsizetype so that width times height is not multiplied in int.
    const qsizetype cellCount = static_cast<qsizetype>(grid.width()) * grid.height();
    // The second and third layers stay zero.
    QByteArray bytes(MapHeaderSize + MapLayerCount * cellCount, '\0');
    char* out = bytes.data();
    WriteWord(out, static_cast<std::int16_t>(grid.width()));
    WriteWord(out + 2, static_cast<std::int16_t>(grid.height()));
    WriteWord(out + 4, MapHeaderWord);
    char* terrain = out + MapHeaderSize;
    for (const Tile& tile : grid.cells())
        *terrain++ = static_cast<char>(TerrainByte(tile));
    return bytes;
}

qint64 MapFileBytesNeeded(QByteArrayView header)
{
    if (header.size() < MapHeaderSize)
        return 0;
    const std::int16_t width = ReadWord(header, 0);
    const std::int16_t height = ReadWord(header, 2);
    // A zero or negative side gives 0, which JudgeMapHeader turns into BadSize.
    if (width < 1 || height < 1)
        return 0;
    // Only the terrain layer is counted, not all three. A 40 x 30 map needs 6 + 1200 = 1206 bytes,
    // so a file that ends after its first layer still reads.
    return MapHeaderSize + qint64(width) * height;
}

qint64 MapMemoryNeeded(qint64 cellCount)
{
    // One byte per cell for the terrain read from the file, plus one Tile per cell for the grid.
    return cellCount * qint64(1 + sizeof(Tile));
}

MapFileProblem JudgeMapHeader(QByteArrayView header, qint64 availableMemory)
{
    if (header.size() < MapHeaderSize)
        return MapFileProblem::Truncated;
    const qint64 needed = MapFileBytesNeeded(header);
    if (needed == 0)
        return MapFileProblem::BadSize;
    const qint64 cellCount = needed - MapHeaderSize;
    if (cellCount > OpenableMapCellLimit || MapMemoryNeeded(cellCount) > availableMemory)
        return MapFileProblem::TooLarge;
    return MapFileProblem::None;
}

DecodedMap DecodeMapFile(QByteArrayView bytes, qint64 availableMemory)
{
    DecodedMap decoded;
    // The sides are kept even for a refused map, so that its problem can name the size.
    if (bytes.size() >= MapHeaderSize) {
        decoded.width = ReadWord(bytes, 0);
        decoded.height = ReadWord(bytes, 2);
    }
    decoded.problem = JudgeMapHeader(bytes, availableMemory);
    if (decoded.problem != MapFileProblem::None)
        return decoded;
    // A header can pass judgement while the file still stops short of the terrain layer it
    // promises.
    if (bytes.size() < MapFileBytesNeeded(bytes)) {
        decoded.problem = MapFileProblem::Truncated;
        return decoded;
    }
    try {
        // Allocation can still fail after JudgeMapHeader accepted the size, since memory can run
        // short all the same.
        decoded.grid = MapGrid(decoded.width, decoded.height);
    } catch (const std::bad_alloc&) {
        decoded.problem = MapFileProblem::OutOfMemory;
        return decoded;
    }
    const auto* terrain = reinterpret_cast<const std::uint8_t*>(bytes.data()) + MapHeaderSize;
    const std::array<Tile, 256>& tiles = TilesByByte();
    for (Tile& tile : decoded.grid.cells())
        tile = tiles[*terrain++];
    return decoded;
}

}  // namespace arvenna

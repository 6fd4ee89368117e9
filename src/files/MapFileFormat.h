#pragma once

#include "AvailableMemory.h"
#include "core/MapGrid.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>

namespace arvenna {

// The game's map file: a 6-byte header (width, height and the word 4, each a
// signed 16-bit little-endian value), then three layers of one byte per cell,
// row by row from the top. Only the first layer, the terrain, carries data.
constexpr int MapHeaderSize = 6;
constexpr std::int16_t MapHeaderWord = 4;
constexpr int MapLayerCount = 3;

// The terrain byte of a cell: bits 0-2 terrain, 3-4 land cover, 5 hills,
// 6 river, 7 major.
std::uint8_t EncodeTerrainByte(const Tile& tile);
Tile DecodeTerrainByte(std::uint8_t byte);

// The whole file for a grid, byte for byte as the game reads it.
QByteArray EncodeMapFile(const MapGrid& grid);

// Larger maps are refused before anything is allocated: the game's maps hold
// a few thousand cells, and a header may promise a thousand million.
constexpr qint64 OpenableMapCellLimit = 100'000'000;

enum class MapFileProblem {
    None,
    Truncated,    // the file ends before its header or the terrain layer the header promises
    BadSize,      // the header names a width or height below 1
    TooLarge,     // more cells than OpenableMapCellLimit, or than the memory can hold
    OutOfMemory,  // the memory ran out all the same
};

struct DecodedMap {
    MapGrid grid;
    MapFileProblem problem = MapFileProblem::None;
    int width = 0;  // as the header gives them, also for a refused map
    int height = 0;

    bool ok() const { return problem == MapFileProblem::None; }
};

// The memory that reading a map of that many cells takes: its terrain layer
// as read from the file and the grid built from it.
qint64 MapMemoryNeeded(qint64 cellCount);

// What the header alone tells: a size below 1, or a map too large to read
// with `availableMemory` bytes. Truncated for less than a header.
MapFileProblem JudgeMapHeader(QByteArrayView header, qint64 availableMemory = UnlimitedMemory);

// The bytes a map file needs to hold for its header and terrain layer, from
// its first MapHeaderSize bytes; 0 when they name no valid size.
qint64 MapFileBytesNeeded(QByteArrayView header);

// The grid of a map file. The second and third layers and the header word
// are not read. A file whose header or terrain layer is incomplete, or whose
// map is too large (see JudgeMapHeader), is refused without building a grid;
// an allocation that fails all the same is reported as OutOfMemory.
DecodedMap DecodeMapFile(QByteArrayView bytes, qint64 availableMemory = UnlimitedMemory);

}  // namespace arvenna

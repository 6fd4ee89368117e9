#pragma once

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

enum class MapFileProblem {
    None,
    Truncated,  // the file ends before its header or the terrain layer the header promises
    BadSize,    // the header names a width or height below 1
};

struct DecodedMap {
    MapGrid grid;
    MapFileProblem problem = MapFileProblem::None;

    bool ok() const { return problem == MapFileProblem::None; }
};

// The bytes a map file needs to hold for its header and terrain layer, from
// its first MapHeaderSize bytes; 0 when they name no valid size.
qint64 MapFileBytesNeeded(QByteArrayView header);

// The grid of a map file. The second and third layers and the header word
// are not read. A file whose header or terrain layer is incomplete is refused
// without building a grid.
DecodedMap DecodeMapFile(QByteArrayView bytes);

}  // namespace arvenna

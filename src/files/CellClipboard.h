#pragma once

#include "core/CellBlock.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace arvenna {

// The clipboard's format of the editor's own for copied cells, which a
// second editor reads: "ARVC", a format byte (2), the width and height
// (unsigned 16-bit little-endian, 1..32767), the map byte of each cell of
// the rectangle row by row, a bit for each cell whether it belongs to the
// copy (row by row, the lowest bit first), then the number of villages
// (unsigned 32-bit; 16-bit in format 1, which is still read) and each
// village's tribe (a byte, 1..8) and column and row in the rectangle
// (unsigned 16-bit each).
inline const QString CellsMimeType = QStringLiteral("application/x-arvenna-cells");

QByteArray EncodeCellBlock(const CellBlock& block);

// The block, or none for anything that is not a whole, sound copy: another
// format, a size out of range or larger than the bytes, a village of no
// tribe, off its cells or on a cell another holds, bytes left over. The
// sizes are checked against the bytes before anything is made; a sound copy
// too large for the memory throws std::bad_alloc, for the caller to say.
std::optional<CellBlock> DecodeCellBlock(QByteArrayView bytes);

}  // namespace arvenna

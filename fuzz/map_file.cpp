// The map file reader: whatever it accepts, writing the grid back gives the
// file in the form the editor writes, and reading that gives the same grid.

#include "FuzzCheck.h"

#include "files/MapFileFormat.h"

namespace {

using namespace arvenna;

// The file as the editor writes the map it holds: the header word 4, the
// cover pattern "high bit alone" written as forest, layers 2 and 3 zero.
QByteArray EditorForm(QByteArrayView file, qsizetype cellCount)
{
    QByteArray form(MapHeaderSize + MapLayerCount * cellCount, '\0');
    for (int i = 0; i < 4; ++i)
        form[i] = file[i];
    form[4] = 4;
    for (qsizetype cell = 0; cell < cellCount; ++cell) {
        auto byte = static_cast<std::uint8_t>(file[MapHeaderSize + cell]);
        if ((byte & 0x18) == 0x10)
            byte = (byte & ~0x18) | 0x08;
        form[MapHeaderSize + cell] = static_cast<char>(byte);
    }
    return form;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView file(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const DecodedMap decoded = DecodeMapFile(file);
    if (!decoded.ok()) {
        // Refused only for what the header promises and the file lacks, or a map beyond the limit.
        const qint64 needed = MapFileBytesNeeded(file);
        FUZZ_CHECK(size < MapHeaderSize || needed == 0 || qint64(size) < needed
                   || needed - MapHeaderSize > OpenableMapCellLimit);
        return 0;
    }
    const MapGrid& grid = decoded.grid;
    const qsizetype cellCount = qsizetype(grid.width()) * grid.height();
    FUZZ_CHECK(grid.width() >= 1 && grid.height() >= 1);
    FUZZ_CHECK(qsizetype(grid.cells().size()) == cellCount);
    FUZZ_CHECK(qint64(size) >= MapHeaderSize + cellCount);

    const QByteArray written = EncodeMapFile(grid);
    FUZZ_CHECK(written == EditorForm(file, cellCount));
    const DecodedMap reread = DecodeMapFile(written);
    FUZZ_CHECK(reread.ok() && reread.grid == grid);
    return 0;
}

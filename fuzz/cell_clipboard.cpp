// The clipboard's cells: any bytes decode to a sound block or to nothing,
// and a block written back reads as the same block.

#include "FuzzCheck.h"

#include "files/CellClipboard.h"

#include <set>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace arvenna;
    const QByteArrayView input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<CellBlock> block = DecodeCellBlock(input);
    if (!block)
        return 0;
    const auto cells = static_cast<std::size_t>(block->size.width()) * block->size.height();
    FUZZ_CHECK(block->cells.size() == cells && block->taken.size() == cells);
    std::set<std::pair<int, int>> villageCells;
    for (const Village& village : block->villages) {
        FUZZ_CHECK(village.tribe >= 1 && village.tribe <= TribeCount);
        FUZZ_CHECK(block->takes(village.x, village.y));
        FUZZ_CHECK(villageCells.emplace(village.x, village.y).second);
    }
    const std::optional<CellBlock> again = DecodeCellBlock(EncodeCellBlock(*block));
    FUZZ_CHECK(again && *again == *block);
    return 0;
}

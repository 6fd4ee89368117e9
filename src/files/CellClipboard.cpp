#include "CellClipboard.h"

#include "MapFileFormat.h"

#include <QtEndian>

#include <set>

namespace arvenna {

namespace {

constexpr char Magic[] = "ARVC";
constexpr int MagicSize = 4;
// The first format counted the villages in 16 bits: a copy of more could
// not be pasted. Its payloads are still read.
constexpr std::uint8_t FirstFormat = 1;
constexpr std::uint8_t FormatVersion = 2;
constexpr int HeaderSize = MagicSize + 1 + 2 + 2;
constexpr int LargestSide = 32767;
constexpr int VillageSize = 5;

void AppendWord(QByteArray& bytes, int value)
{
    char word[2];
    qToLittleEndian(static_cast<std::uint16_t>(value), word);
    bytes.append(word, 2);
}

void AppendCount(QByteArray& bytes, std::uint32_t value)
{
    char count[4];
    qToLittleEndian(value, count);
    bytes.append(count, 4);
}

int ReadWord(QByteArrayView bytes, qsizetype offset)
{
    return qFromLittleEndian<std::uint16_t>(bytes.data() + offset);
}

}  // namespace

QByteArray EncodeCellBlock(const CellBlock& block)
{
    const qsizetype cells = static_cast<qsizetype>(block.cells.size());
    QByteArray bytes;
    bytes.reserve(HeaderSize + cells + (cells + 7) / 8 + 4 + VillageSize * qsizetype(block.villages.size()));
    bytes.append(Magic, MagicSize);
    bytes.append(static_cast<char>(FormatVersion));
    AppendWord(bytes, block.size.width());
    AppendWord(bytes, block.size.height());
    const qsizetype mapStart = bytes.size();
    bytes.resize(mapStart + cells + (cells + 7) / 8, '\0');
    char* map = bytes.data() + mapStart;
    char* mask = map + cells;
    for (qsizetype i = 0; i < cells; ++i) {
        map[i] = static_cast<char>(EncodeTerrainByte(block.cells[i]));
        if (block.taken[i])
            mask[i / 8] = static_cast<char>(mask[i / 8] | (1 << (i % 8)));
    }
    AppendCount(bytes, static_cast<std::uint32_t>(block.villages.size()));
    for (const Village& village : block.villages) {
        bytes.append(static_cast<char>(village.tribe));
        AppendWord(bytes, village.x);
        AppendWord(bytes, village.y);
    }
    return bytes;
}

std::optional<CellBlock> DecodeCellBlock(QByteArrayView bytes)
{
    if (bytes.size() < HeaderSize || QByteArrayView(bytes.data(), MagicSize) != QByteArrayView(Magic, MagicSize))
        return std::nullopt;
    const auto format = static_cast<std::uint8_t>(bytes[MagicSize]);
    if (format != FirstFormat && format != FormatVersion)
        return std::nullopt;
    const qsizetype countSize = format == FirstFormat ? 2 : 4;
    const int width = ReadWord(bytes, MagicSize + 1);
    const int height = ReadWord(bytes, MagicSize + 3);
    if (width < 1 || height < 1 || width > LargestSide || height > LargestSide)
        return std::nullopt;
    // The sizes are checked against the bytes before anything is made.
    const qsizetype cells = qsizetype(width) * height;
    const qsizetype villagesAt = HeaderSize + cells + (cells + 7) / 8;
    if (cells > OpenableMapCellLimit || bytes.size() < villagesAt + countSize)
        return std::nullopt;
    const qint64 villageCount = format == FirstFormat ? ReadWord(bytes, villagesAt)
                                                      : qFromLittleEndian<std::uint32_t>(bytes.data() + villagesAt);
    const qsizetype firstVillage = villagesAt + countSize;
    if (bytes.size() - firstVillage != villageCount * VillageSize)
        return std::nullopt;
    CellBlock block;
    block.size = QSize(width, height);
    block.cells.resize(static_cast<std::size_t>(cells));
    block.taken.resize(static_cast<std::size_t>(cells));
    const char* map = bytes.data() + HeaderSize;
    const char* mask = map + cells;
    for (qsizetype i = 0; i < cells; ++i) {
        block.cells[i] = DecodeTerrainByte(static_cast<std::uint8_t>(map[i]));
        block.taken[i] = (static_cast<std::uint8_t>(mask[i / 8]) >> (i % 8)) & 1U;
    }
    std::set<std::pair<int, int>> villageCells;
    for (qint64 i = 0; i < villageCount; ++i) {
        const qsizetype at = firstVillage + i * VillageSize;
        const int tribe = static_cast<std::uint8_t>(bytes[at]);
        const int x = ReadWord(bytes, at + 1);
        const int y = ReadWord(bytes, at + 3);
        if (tribe < 1 || tribe > TribeCount || x >= width || y >= height || !block.takes(x, y)
            || !villageCells.emplace(x, y).second)
            return std::nullopt;
        block.villages.push_back(
            {static_cast<std::uint8_t>(tribe), static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)});
    }
    return block;
}

}  // namespace arvenna

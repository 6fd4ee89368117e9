/*
 * Turns a recovery snapshot into bytes and back again. EncodeRecoveryCopy always writes the second
 * format: the signature first and, last, a CRC-32 of everything before it. DecodeRecoveryCopy
 * accepts a second-format copy only when RecoveryCopyDamaged finds the checksum matching; it
 * accepts the first format with no check, and either way hands the fields to DecodeFields.
 * DecodeFields reads through a Reader, where any short read spoils the whole copy, so a truncated
 * or padded copy yields no snapshot. The map part has the map file's own header and terrain
 * layout, so DecodeMapFile rebuilds the grid from it.
 */
#include "RecoveryCopy.h"

#include "MapFileFormat.h"

#include <QtEndian>

#include <zlib.h>

#include <cstdint>

namespace arvenna {

namespace {

// The first format had no stamps and no checksum; its copies are still read.
constexpr QByteArrayView FirstSignature = "Arvenna MapEditor recovery copy 1\n";
constexpr QByteArrayView Signature = "Arvenna MapEditor recovery copy 2\n";
constexpr qsizetype ChecksumBytes = 4;

// These are bits of the flags byte. SeenOnDiskFlag tells DecodeFields whether two stamps follow
// the path, since a snapshot without seenOnDisk writes none.
enum Flag : std::uint8_t { ReadOnlyFlag = 1, VillageFileUnreadFlag = 2, SeenOnDiskFlag = 4 };

// Writes sizeof(Number) bytes little-endian whatever the host's byte order, for example 8 bytes
// for a qint64.
template <typename Number> void Append(QByteArray& bytes, Number value)
{
    char little[sizeof(Number)];
    qToLittleEndian(value, little);
    bytes.append(little, sizeof(Number));
}

// The zlib CRC-32 of the bytes, started from 0 as for a single buffer.
std::uint32_t Checksum(QByteArrayView bytes)
{
    return static_cast<std::uint32_t>(
        crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<z_size_t>(bytes.size())));
}

// Reads numbers and blocks from the front of the bytes; any read past their
// end makes the whole copy count as damaged.
class Reader {
public:
    explicit Reader(QByteArrayView bytes) : rest_(bytes) {}

    template <typename Number> Number number()
    {
        const QByteArrayView raw = block(sizeof(Number));
        // After a failed read the value is zero, so later fields decode as zeros, but whole()
        // still reports the failure.
        return raw.size() == sizeof(Number) ? qFromLittleEndian<Number>(raw.data()) : Number{};
    }
    QByteArrayView block(qint64 size)
    {
        // A negative or too large size fails and empties what is left, so every later read fails
        // as well.
        if (size < 0 || size > rest_.size()) {
            failed_ = true;
            rest_ = {};
            return {};
        }
        const QByteArrayView taken = rest_.first(size);
        rest_ = rest_.sliced(size);
        return taken;
    }
    // True only when no read failed and every byte was consumed, so trailing bytes also make the
    // copy count as damaged.
    bool whole() const { return !failed_ && rest_.isEmpty(); }
    qint64 left() const { return rest_.size(); }

private:
    QByteArrayView rest_;
    bool failed_ = false;
};

// One village as stored: a tribe byte and two 16-bit coordinates.
constexpr qint64 VillageBytes = 1 + 2 + 2;

void AppendStamp(QByteArray& bytes, const FileStamp& stamp)
{
    Append<std::uint8_t>(bytes, stamp.exists ? 1 : 0);
    Append<qint64>(bytes, stamp.size);
    // An invalid time is stored as 0.
    Append<qint64>(bytes, stamp.modified.isValid() ? stamp.modified.toMSecsSinceEpoch() : 0);
    // The hash length takes a single byte; ReadStamp reads it back before the hash itself.
    Append<std::uint8_t>(bytes, static_cast<std::uint8_t>(stamp.hash.size()));
    bytes.append(stamp.hash);
    Append<qint64>(bytes, stamp.seenAt.isValid() ? stamp.seenAt.toMSecsSinceEpoch() : 0);
}

FileStamp ReadStamp(Reader& reader)
{
    FileStamp stamp;
    stamp.exists = reader.number<std::uint8_t>() != 0;
    stamp.size = reader.number<qint64>();
    const auto modified = reader.number<qint64>();
    // The modification time is read back only for a file that existed, so a missing file's time
    // stays invalid.
    if (stamp.exists)
        stamp.modified = QDateTime::fromMSecsSinceEpoch(modified);
    stamp.hash = reader.block(reader.number<std::uint8_t>()).toByteArray();
    // A stored 0 stands for an unknown seenAt, which is left invalid.
    if (const auto seenAt = reader.number<qint64>(); seenAt != 0)
        stamp.seenAt = QDateTime::fromMSecsSinceEpoch(seenAt);
    return stamp;
}

// The fields after the signature, of either format.
std::optional<RecoverySnapshot> DecodeFields(QByteArrayView fields, bool withStamps)
{
    Reader reader(fields);
    RecoverySnapshot snapshot;
    // Fields are read in the order EncodeRecoveryCopy writes them; a truncation is caught here at
    // the latest by whole().
    const auto flags = reader.number<std::uint8_t>();
    snapshot.readOnly = flags & ReadOnlyFlag;
    snapshot.villageFileUnread = flags & VillageFileUnreadFlag;
    snapshot.taken = QDateTime::fromMSecsSinceEpoch(reader.number<qint64>());
    snapshot.filePath = QString::fromUtf8(reader.block(reader.number<std::uint32_t>()));
    // Copies of the first format never carry stamps, whatever their flags byte says.
    if (withStamps && (flags & SeenOnDiskFlag)) {
        PairStamp seen;
        seen.map = ReadStamp(reader);
        seen.villages = ReadStamp(reader);
        snapshot.seenOnDisk = seen;
    }
    const auto villageCount = reader.number<std::uint32_t>();
    // The count is believed only as far as the bytes bear it out.
    if (qint64(villageCount) * VillageBytes > reader.left())
        return std::nullopt;
    // Reserving only after the check keeps a damaged count from allocating memory. For example,
    // 1000 villages need 5000 bytes left.
    snapshot.villages.reserve(villageCount);
    for (std::uint32_t i = 0; i < villageCount; ++i) {
        Village village;
        village.tribe = reader.number<std::uint8_t>();
        village.x = reader.number<std::int16_t>();
        village.y = reader.number<std::int16_t>();
        snapshot.villages.push_back(village);
    }
    // The header tells how many bytes the whole map part takes; a result of 0 is refused.
    const QByteArrayView header = reader.block(MapHeaderSize);
    const qint64 mapBytes = MapFileBytesNeeded(header);
    if (mapBytes == 0)
        return std::nullopt;
    // The terrain layer is skipped here only to check its length. With whole(), the map part must
    // end exactly at the copy's end, and because the header and terrain are adjacent, one view of
    // mapBytes starting at the header covers both.
    reader.block(mapBytes - MapHeaderSize);
    if (!reader.whole())
        return std::nullopt;
    // The terrain layer follows the header in the copy as in a map file.
    DecodedMap decoded = DecodeMapFile(QByteArrayView(header.data(), mapBytes));
    if (!decoded.ok())
        return std::nullopt;
    snapshot.grid = std::move(decoded.grid);
    return snapshot;
}

}  // namespace

QByteArray EncodeRecoveryCopy(const RecoverySnapshot& snapshot)
{
    const MapGrid& grid = snapshot.grid;
    const QByteArray path = snapshot.filePath.toUtf8();
    QByteArray bytes;
    // Only a capacity estimate, with 256 bytes for the fixed fields and stamps; going over it just
    // makes the array grow.
    bytes.reserve(Signature.size() + 256 + path.size() + qsizetype(snapshot.villages.size()) * VillageBytes
                  + MapHeaderSize + qsizetype(grid.cells().size()) + ChecksumBytes);
    bytes.append(Signature);
    Append<std::uint8_t>(bytes, (snapshot.readOnly ? ReadOnlyFlag : 0)
                                    | (snapshot.villageFileUnread ? VillageFileUnreadFlag : 0)
                                    | (snapshot.seenOnDisk ? SeenOnDiskFlag : 0));
    Append<qint64>(bytes, snapshot.taken.toMSecsSinceEpoch());
    Append<std::uint32_t>(bytes, static_cast<std::uint32_t>(path.size()));
    bytes.append(path);
    if (snapshot.seenOnDisk) {
        AppendStamp(bytes, snapshot.seenOnDisk->map);
        AppendStamp(bytes, snapshot.seenOnDisk->villages);
    }
    Append<std::uint32_t>(bytes, static_cast<std::uint32_t>(snapshot.villages.size()));
    for (const Village& village : snapshot.villages) {
        Append<std::uint8_t>(bytes, village.tribe);
        Append<std::int16_t>(bytes, village.x);
        Append<std::int16_t>(bytes, village.y);
    }
    // The map file's header and terrain layer: its other layers hold nothing.
    Append<std::int16_t>(bytes, static_cast<std::int16_t>(grid.width()));
    Append<std::int16_t>(bytes, static_cast<std::int16_t>(grid.height()));
    Append<std::int16_t>(bytes, MapHeaderWord);
    // The terrain layer is written in place, one byte per cell in grid order, after growing the
    // array once.
    const qsizetype terrain = bytes.size();
    bytes.resize(terrain + qsizetype(grid.cells().size()));
    char* out = bytes.data() + terrain;
    for (const Tile& cell : grid.cells())
        *out++ = static_cast<char>(EncodeTerrainByte(cell));
    // The checksum covers the signature too, so a changed format line also counts as damage.
    Append<std::uint32_t>(bytes, Checksum(bytes));
    return bytes;
}

bool RecoveryCopyDamaged(QByteArrayView bytes)
{
    // Bytes of any other format, the first one included, are not copies of this format and so are
    // never called damaged.
    if (!bytes.startsWith(Signature))
        return false;
    // These bytes are too short to hold a checksum after the signature.
    if (bytes.size() < Signature.size() + ChecksumBytes)
        return true;
    const QByteArrayView body = bytes.first(bytes.size() - ChecksumBytes);
    return qFromLittleEndian<std::uint32_t>(bytes.data() + body.size()) != Checksum(body);
}

std::optional<RecoverySnapshot> DecodeRecoveryCopy(QByteArrayView bytes)
{
    // This test comes first because the first format has no checksum to verify. Its line differs
    // from the second format's in the digit, so both can never match.
    if (bytes.startsWith(FirstSignature))
        return DecodeFields(bytes.sliced(FirstSignature.size()), false);
    if (!bytes.startsWith(Signature) || RecoveryCopyDamaged(bytes))
        return std::nullopt;
    // Only the bytes between the signature and the checksum are passed to DecodeFields.
    return DecodeFields(bytes.sliced(Signature.size(), bytes.size() - Signature.size() - ChecksumBytes), true);
}

}  // namespace arvenna

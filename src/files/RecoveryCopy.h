#pragma once

#include "core/FileStamp.h"
#include "core/MapGrid.h"
#include "core/VillageList.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <optional>

namespace arvenna {

// What a recovery copy keeps of an open map with unsaved changes: enough to
// open it again as it was, unsaved, with the file it belongs to.
struct RecoverySnapshot {
    MapGrid grid;
    VillageList villages;
    QString filePath;  // empty for a map that has no file yet
    bool readOnly = false;
    bool villageFileUnread = false;
    QDateTime taken;  // when the copy was made
    // The map's files as the editor had last read or written them; none
    // when not known (a new map, a copy of the first format).
    std::optional<PairStamp> seenOnDisk;

    friend bool operator==(const RecoverySnapshot&, const RecoverySnapshot&) = default;
};

// The copy as bytes: a line naming the format ("... recovery copy 2"), the
// flags, the time, the path, the stamps of the files seen, the villages,
// the map's header and terrain layer as the map file holds them, and last
// the CRC-32 of all the bytes before it. All numbers little-endian.
QByteArray EncodeRecoveryCopy(const RecoverySnapshot& snapshot);

// The copy from its bytes; none when they are not a whole copy of this
// format or of the first one (which had no stamps and no checksum), or
// when its checksum does not match.
std::optional<RecoverySnapshot> DecodeRecoveryCopy(QByteArrayView bytes);

// Whether the bytes are a copy of this format whose checksum does not
// match: changed on the disk since they were written.
bool RecoveryCopyDamaged(QByteArrayView bytes);

}  // namespace arvenna

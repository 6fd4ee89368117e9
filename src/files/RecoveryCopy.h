#pragma once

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

    friend bool operator==(const RecoverySnapshot&, const RecoverySnapshot&) = default;
};

// The copy as bytes: a line naming the format, the flags, the time, the
// path, the villages, then the map's header and terrain layer as the map
// file holds them. All numbers little-endian.
QByteArray EncodeRecoveryCopy(const RecoverySnapshot& snapshot);

// The copy from its bytes; none when they are not a whole copy.
std::optional<RecoverySnapshot> DecodeRecoveryCopy(QByteArrayView bytes);

}  // namespace arvenna

#pragma once

#include "FileWriting.h"
#include "core/FileStamp.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <optional>

namespace arvenna {

inline constexpr qint64 RacySeconds = 2;

// The hash a FileStamp keeps of a file's bytes (BLAKE2b, 256 bits).
QByteArray ContentHash(QByteArrayView bytes);
// The same hash of `before` followed by everything left to read of
// `device`; none when reading failed.
std::optional<QByteArray> ContentHashOf(QIODevice& device, QByteArrayView before = {});

// The stamp of a file just read or written whole: its size and time as the
// disk gives them (statOf), the hash of `bytes`.
FileStamp StampOfBytes(FileWriting& files, const QString& path, QByteArrayView bytes);
// The stamp of the file as it is now, read for its hash.
FileStamp CurrentStamp(FileWriting& files, const QString& path);

// Whether the file at `path` is no longer what `seen` recorded. The same
// size and time count as unchanged without reading it, unless the time was
// within RacySeconds of the moment the stamp was taken: a file system keeps
// times in steps (a few milliseconds, two seconds on FAT), so a second write
// in the same step keeps the time. Otherwise its bytes decide, so that a
// file whose time alone changed (touched, copied back) is not taken for a
// new one. A file that cannot be read counts as changed.
bool ChangedSince(FileWriting& files, const QString& path, const FileStamp& seen);

// The files of the map at `mapPath` and its village file that changed on
// the disk since `seen`, map file first.
QStringList ChangedFiles(FileWriting& files, const QString& mapPath, const PairStamp& seen);

}  // namespace arvenna

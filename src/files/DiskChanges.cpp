/*
 * Builds and compares stamps of files on the disk so that a map file or its village file can be
 * found changed since it was read or saved. Both hash functions use one algorithm, so a stamp made
 * from bytes in memory matches one hashed from the disk. ChangedSince reads a file only when size
 * and time cannot decide, and ChangedFiles asks it about the map and its village file.
 */
#include "DiskChanges.h"

#include "VillageFileFormat.h"

#include <QCryptographicHash>

namespace arvenna {

namespace {

// Several times faster than SHA-256 in Qt's own code, which matters for a
// map file read or written whole at every Open and Save.
constexpr QCryptographicHash::Algorithm HashAlgorithm = QCryptographicHash::Blake2b_256;

}  // namespace

QByteArray ContentHash(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, HashAlgorithm);
}

std::optional<QByteArray> ContentHashOf(QIODevice& device, QByteArrayView before)
{
    QCryptographicHash hash(HashAlgorithm);
    // Hashed first, so bytes already taken from the device still count toward the hash of the
    // whole content.
    hash.addData(before);
    if (!hash.addData(&device))
        return std::nullopt;
    return hash.result();
}

FileStamp StampOfBytes(FileWriting& files, const QString& path, QByteArrayView bytes)
{
    FileStamp stamp = files.statOf(path);
    stamp.seenAt = QDateTime::currentDateTime();
    if (stamp.exists)
        stamp.hash = ContentHash(bytes);
    return stamp;
}

FileStamp CurrentStamp(FileWriting& files, const QString& path)
{
    FileStamp stamp = files.statOf(path);
    stamp.seenAt = QDateTime::currentDateTime();
    if (stamp.exists)
        stamp.hash = files.hashOf(path).value_or(QByteArray());
    return stamp;
}

bool ChangedSince(FileWriting& files, const QString& path, const FileStamp& seen)
{
    const FileStamp now = files.statOf(path);
    if (now.exists != seen.exists)
        return true;
    if (!now.exists)
        return false;
    if (now.size != seen.size)
        return true;
    const bool sameTime = now.modified == seen.modified;
    // Example: modified at 10:00:00 and stamped at 10:00:01; 10:00:02 is not before the stamp, so
    // an equal time proves nothing and the hash decides.
    const bool racy = !seen.seenAt.isValid() || seen.modified.addSecs(RacySeconds) >= seen.seenAt;
    if (sameTime && (!racy || seen.hash.isEmpty()))
        return false;
    if (seen.hash.isEmpty())
        return true;
    const std::optional<QByteArray> hash = files.hashOf(path);
    return !hash || *hash != seen.hash;
}

QStringList ChangedFiles(FileWriting& files, const QString& mapPath, const PairStamp& seen)
{
    QStringList changed;
    if (ChangedSince(files, mapPath, seen.map))
        changed << mapPath;
    if (const QString villages = VillageFilePath(mapPath); ChangedSince(files, villages, seen.villages))
        changed << villages;
    return changed;
}

}  // namespace arvenna

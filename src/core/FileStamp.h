#pragma once

#include <QByteArray>
#include <QDateTime>

namespace arvenna {

// What the editor saw of a file when it last read or wrote it: whether it
// was there, its size, its time of change and a hash of its bytes. Compared
// with the file before a save replaces it, it tells a change by another
// editor or program from a file that only had its time touched.
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    QDateTime modified;
    QByteArray hash;  // of all its bytes; empty when it was not read
    QDateTime seenAt;  // when the stamp was taken

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// A map file and its village file, as seen together.
struct PairStamp {
    FileStamp map;
    FileStamp villages;

    friend bool operator==(const PairStamp&, const PairStamp&) = default;
};

}  // namespace arvenna

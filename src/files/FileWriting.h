#pragma once

#include "core/FileStamp.h"

#include <QByteArrayView>
#include <QString>

#include <memory>
#include <optional>

namespace arvenna {

// A file being written. Every call reports whether it reached the disk.
class OutputFile {
public:
    virtual ~OutputFile() = default;
    // True only when every byte was written.
    virtual bool write(QByteArrayView bytes) = 0;
    // Flushes, syncs and closes; true only when the content is on the disk.
    virtual bool finish() = 0;
    virtual QString errorString() const = 0;
};

// The file operations a save needs: where tests put a disk that fills up at
// a chosen byte.
class FileWriting {
public:
    virtual ~FileWriting() = default;
    // Creates a file that does not exist yet; null with `error` set otherwise.
    virtual std::unique_ptr<OutputFile> createNew(const QString& path, QString& error) = 0;
    virtual bool exists(const QString& path) = 0;
    // Gives the file `from` the name `to` in one step, replacing a file of
    // that name (whose permissions it keeps); a folder is never moved.
    virtual bool rename(const QString& from, const QString& to, QString& error) = 0;
    virtual void remove(const QString& path) = 0;
    // Why this user may not replace the file at `path`; none when it may, or
    // when no file has that name yet. A rename ignores the file's own
    // permissions, so a save asks this first.
    virtual std::optional<QString> writeRefusal(const QString& path) = 0;
    // Gives the file `from` a second name `to` and leaves it where it is: a
    // hard link, or a copy synced to the disk where links are not supported.
    virtual bool keepCopy(const QString& from, const QString& to, QString& error) = 0;
    // Gives the file `from` the name `to` only while no file has that name:
    // a file made there meanwhile (by another program) is never replaced.
    virtual bool renameNew(const QString& from, const QString& to, QString& error) = 0;
    // Makes the names given in `folder` last: a rename is only sure to
    // survive a power loss once its folder is synced. False when the system
    // could not; a file system that has no such step counts as done.
    virtual bool syncFolder(const QString& folder) = 0;
    // Whether a file has the name `path`, with its size and time of change,
    // without reading it (the stamp has no hash).
    virtual FileStamp statOf(const QString& path) = 0;
    // The hash of all the bytes of the file (ContentHash); none when it
    // cannot be read.
    virtual std::optional<QByteArray> hashOf(const QString& path) = 0;
};

// The files of the disk.
class DiskFileWriting final : public FileWriting {
public:
    std::unique_ptr<OutputFile> createNew(const QString& path, QString& error) override;
    bool exists(const QString& path) override;
    bool rename(const QString& from, const QString& to, QString& error) override;
    void remove(const QString& path) override;
    std::optional<QString> writeRefusal(const QString& path) override;
    bool keepCopy(const QString& from, const QString& to, QString& error) override;
    bool renameNew(const QString& from, const QString& to, QString& error) override;
    bool syncFolder(const QString& folder) override;
    FileStamp statOf(const QString& path) override;
    std::optional<QByteArray> hashOf(const QString& path) override;
};

// The file that `path` names once symbolic links are followed: a save
// replaces that file and keeps the link. A link to a file that does not
// exist yet gives the path it points to; any other path is given back.
QString FollowLinks(const QString& path);

}  // namespace arvenna

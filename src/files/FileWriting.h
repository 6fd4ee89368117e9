#pragma once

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
};

// The file that `path` names once symbolic links are followed: a save
// replaces that file and keeps the link. A link to a file that does not
// exist yet gives the path it points to; any other path is given back.
QString FollowLinks(const QString& path);

}  // namespace arvenna

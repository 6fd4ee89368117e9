#include "FileWriting.h"

#include "DiskChanges.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#endif

namespace arvenna {

namespace {

#ifdef Q_OS_UNIX
int SyncData(int handle)
{
#ifdef Q_OS_LINUX
    return ::fdatasync(handle);  // the data is what counts, not the file's times
#else
    return ::fsync(handle);
#endif
}
#endif

// Unbuffered, so that a full disk shows at the write that meets it and not in
// a final flush whose failure a close would swallow.
class DiskOutputFile final : public OutputFile {
public:
    explicit DiskOutputFile(const QString& path) : file_(path) {}

    bool open() { return file_.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered); }

    bool write(QByteArrayView bytes) override
    {
        qsizetype written = 0;
        while (written < bytes.size()) {
            const qint64 n = file_.write(bytes.data() + written, bytes.size() - written);
            if (n <= 0)
                return false;
            written += n;
        }
        return true;
    }

    bool finish() override
    {
        if (!file_.flush())
            return false;
#ifdef Q_OS_UNIX
        // A file system may report a full disk only when the data is synced.
        if (SyncData(file_.handle()) != 0) {
            syncError_ = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
#endif
        file_.close();
        return file_.error() == QFileDevice::NoError;
    }

    QString errorString() const override
    {
        return syncError_.isEmpty() ? file_.errorString() : syncError_;
    }

private:
    QFile file_;
    QString syncError_;
};

std::filesystem::path NativePath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

#ifdef Q_OS_UNIX
// File systems without hard links say so in one of these ways.
bool LinksUnsupported(int error)
{
    return error == EPERM || error == EXDEV || error == EMLINK || error == ENOTSUP || error == EOPNOTSUPP
           || error == ENOSYS;
}
#endif

// Reads nothing larger than a village file into memory: only that is kept aside.
bool CopyFile(DiskFileWriting& files, const QString& from, const QString& to, QString& error)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        error = source.errorString();
        return false;
    }
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError) {
        error = source.errorString();
        return false;
    }
    std::unique_ptr<OutputFile> copy = files.createNew(to, error);
    if (!copy)
        return false;
    if (copy->write(bytes) && copy->finish()) {
        QFile::setPermissions(to, source.permissions());
        return true;
    }
    error = copy->errorString();
    copy.reset();
    files.remove(to);
    return false;
}

}  // namespace

std::unique_ptr<OutputFile> DiskFileWriting::createNew(const QString& path, QString& error)
{
    auto file = std::make_unique<DiskOutputFile>(path);
    if (!file->open()) {
        error = file->errorString();
        return nullptr;
    }
    return file;
}

bool DiskFileWriting::exists(const QString& path)
{
    return QFileInfo::exists(path);
}

bool DiskFileWriting::rename(const QString& from, const QString& to, QString& error)
{
    // Only files are saved: a folder that holds a file's name stays where it is.
    if (QFileInfo(from).isDir() || QFileInfo(to).isDir()) {
        error = QString::fromLocal8Bit(std::strerror(EISDIR));
        return false;
    }
    // The new file takes over the permissions of the one it replaces.
    if (const QFileInfo replaced(to); replaced.exists())
        QFile::setPermissions(from, replaced.permissions());
    // QFile::rename refuses to replace a file; the file system's own rename
    // replaces it in one step.
    std::error_code code;
    std::filesystem::rename(NativePath(from), NativePath(to), code);
    if (!code)
        return true;
    error = QString::fromLocal8Bit(code.message());
    return false;
}

void DiskFileWriting::remove(const QString& path)
{
    QFile::remove(path);
}

std::optional<QString> DiskFileWriting::writeRefusal(const QString& path)
{
#ifdef Q_OS_UNIX
    // The user's own right to write, as the system judges it: owner, group,
    // others and a read-only mount.
    if (::access(QFile::encodeName(path).constData(), W_OK) == 0 || errno == ENOENT)
        return std::nullopt;
    if (errno == EACCES || errno == EPERM || errno == EROFS)
        return SystemReason(errno);
    return std::nullopt;
#else
    const QFileInfo info(path);
    if (!info.exists() || info.isWritable())
        return std::nullopt;
    return SystemReason(EACCES);
#endif
}

bool DiskFileWriting::keepCopy(const QString& from, const QString& to, QString& error)
{
#ifdef Q_OS_UNIX
    if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    if (!LinksUnsupported(errno)) {
        error = SystemReason(errno);
        return false;
    }
#endif
    return CopyFile(*this, from, to, error);
}

bool DiskFileWriting::renameNew(const QString& from, const QString& to, QString& error)
{
#ifdef Q_OS_UNIX
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
#ifdef Q_OS_LINUX
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
        error = SystemReason(errno);
        return false;
    }
#endif
    // A file system that cannot rename without replacing: a hard link to the
    // name fails just as well when the name is taken.
    if (::link(source.constData(), target.constData()) != 0) {
        error = SystemReason(errno);
        return false;
    }
    ::unlink(source.constData());
    return true;
#else
    // QFile::rename never replaces a file.
    QFile file(from);
    if (file.rename(to))
        return true;
    error = file.errorString();
    return false;
#endif
}

bool DiskFileWriting::syncFolder(const QString& folder)
{
#ifdef Q_OS_UNIX
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return false;
    // EINVAL: a file system whose folders cannot be synced keeps no more than that.
    const bool synced = ::fsync(handle) == 0 || errno == EINVAL;
    ::close(handle);
    return synced;
#else
    Q_UNUSED(folder);
    return true;
#endif
}

FileStamp DiskFileWriting::statOf(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return {};
    return {true, info.size(), info.lastModified(), {}, {}};
}

std::optional<QByteArray> DiskFileWriting::hashOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return ContentHashOf(file);
}

QString FollowLinks(const QString& path)
{
    // A bounded number of steps: links may point at each other in a loop.
    constexpr int MostLinks = 40;
    QString current = path;
    for (int step = 0; step < MostLinks; ++step) {
        const QFileInfo info(current);
        if (!info.isSymLink())
            return current;
        current = info.symLinkTarget();
    }
    return path;
}

}  // namespace arvenna

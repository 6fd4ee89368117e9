#include "FileWriting.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <unistd.h>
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

}  // namespace arvenna

#pragma once

#include "files/FileWriting.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <optional>

namespace arvenna::testing {

// The disk, except that writing a chosen file meets a full disk at a chosen
// byte, its last step fails, or giving it its name fails.
class FailingFileWriting final : public FileWriting {
public:
    static inline const QString DiskFull = QStringLiteral("No space left on device");

    // Writes to the temporary of `target` stop after `byte` bytes.
    void failWriting(const QString& target, qsizetype byte)
    {
        target_ = target;
        failAtByte_ = byte;
    }
    // Everything is written, but the final flush and sync fail.
    void failFinishing(const QString& target)
    {
        target_ = target;
        failFinish_ = true;
    }
    // The next rename onto `target` fails; putting an old file back works.
    void failRenamingTo(const QString& target) { renameTarget_ = target; }
    // Another program makes the file `path` with `bytes` just before the
    // save gives a file that name.
    void makeBeforeRenaming(const QString& path, const QByteArray& bytes)
    {
        madePath_ = path;
        madeBytes_ = bytes;
    }

    std::unique_ptr<OutputFile> createNew(const QString& path, QString& error) override
    {
        std::unique_ptr<OutputFile> file = disk_.createNew(path, error);
        if (!file || target_.isEmpty() || !path.startsWith(target_ + u'.'))
            return file;
        return std::make_unique<Failing>(std::move(file), failAtByte_, failFinish_);
    }
    bool exists(const QString& path) override { return disk_.exists(path); }
    bool rename(const QString& from, const QString& to, QString& error) override
    {
        if (to == renameTarget_) {
            renameTarget_.clear();
            error = QStringLiteral("Operation not permitted");
            return false;
        }
        return disk_.rename(from, to, error);
    }
    void remove(const QString& path) override { disk_.remove(path); }
    std::optional<QString> writeRefusal(const QString& path) override { return disk_.writeRefusal(path); }
    bool keepCopy(const QString& from, const QString& to, QString& error) override
    {
        return disk_.keepCopy(from, to, error);
    }
    bool renameNew(const QString& from, const QString& to, QString& error) override
    {
        if (to == madePath_) {
            QFile made(madePath_);
            made.open(QIODevice::WriteOnly);
            made.write(madeBytes_);
            madePath_.clear();
        }
        if (to == renameTarget_) {
            renameTarget_.clear();
            error = QStringLiteral("Operation not permitted");
            return false;
        }
        return disk_.renameNew(from, to, error);
    }
    bool syncFolder(const QString& folder) override
    {
        foldersSynced << folder;
        return disk_.syncFolder(folder);
    }
    FileStamp statOf(const QString& path) override { return disk_.statOf(path); }
    std::optional<QByteArray> hashOf(const QString& path) override { return disk_.hashOf(path); }

    QStringList foldersSynced;

private:
    class Failing final : public OutputFile {
    public:
        Failing(std::unique_ptr<OutputFile> file, std::optional<qsizetype> failAt, bool failFinish)
            : file_(std::move(file)), failAt_(failAt), failFinish_(failFinish)
        {}
        bool write(QByteArrayView bytes) override
        {
            if (failAt_ && written_ + bytes.size() > *failAt_) {
                file_->write(bytes.first(*failAt_ - written_));
                written_ = *failAt_;
                return false;
            }
            written_ += bytes.size();
            return file_->write(bytes);
        }
        bool finish() override { return file_->finish() && !failFinish_; }
        QString errorString() const override { return DiskFull; }

    private:
        std::unique_ptr<OutputFile> file_;
        std::optional<qsizetype> failAt_;
        bool failFinish_;
        qsizetype written_ = 0;
    };

    DiskFileWriting disk_;
    QString target_;
    std::optional<qsizetype> failAtByte_;
    bool failFinish_ = false;
    QString renameTarget_;
    QString madePath_;
    QByteArray madeBytes_;
};

}  // namespace arvenna::testing

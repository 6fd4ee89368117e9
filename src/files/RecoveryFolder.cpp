/*
 * Keeps one recovery copy for each running editor in a shared folder, each named by a random hex
 * number and guarded by a QLockFile with the same number. The constructor takes this editor's
 * lock, and write and remove act on this editor's copy only while it holds that lock.
 * claimLeftCopies looks for numbers whose lock it can take, which means their editor is gone. It
 * clears the temporaries left by killed writes and returns the copies still present, each with its
 * lock held.
 */
#include "RecoveryFolder.h"

#include "SafeFileWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>

#include <algorithm>

namespace arvenna {

namespace {

const QString CopySuffix = QStringLiteral(".recovery");
const QString LockSuffix = QStringLiteral(".lock");

// A lock whose editor runs is never stale, however long it has run; one
// whose process is gone is, at once.
std::unique_ptr<QLockFile> LockOf(const QString& path)
{
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    return lock;
}

}  // namespace

// ownDisk_ is declared before files_, so it already exists when files_ is bound to it.
RecoveryFolder::RecoveryFolder(const QString& folder)
    : ownDisk_(std::make_unique<DiskFileWriting>()), files_(*ownDisk_), folder_(folder)
{
    takeLock();
}

RecoveryFolder::RecoveryFolder(const QString& folder, FileWriting& files) : files_(files), folder_(folder)
{
    takeLock();
}

void RecoveryFolder::takeLock()
{
    if (!QDir().mkpath(folder_))
        return;
    // Tries up to 8 random numbers. A number whose copy already exists is skipped, so a left copy
    // is never taken over as this editor's own. If all attempts fail, lock_ stays null and
    // usable() is false.
    for (int attempt = 0; attempt < 8 && !lock_; ++attempt) {
        const QString number = QString::number(QRandomGenerator::global()->generate64(), 16);
        if (QFileInfo::exists(QDir(folder_).filePath(number + CopySuffix)))
            continue;
        std::unique_ptr<QLockFile> lock = LockOf(QDir(folder_).filePath(number + LockSuffix));
        // tryLock(0) does not wait, so a number held by another editor is simply passed over.
        if (lock->tryLock(0)) {
            number_ = number;
            lock_ = std::move(lock);
        }
    }
}

// Defined here, where QLockFile is complete; destroying lock_ releases the lock.
RecoveryFolder::~RecoveryFolder() = default;

QString RecoveryFolder::copyPath() const
{
    return QDir(folder_).filePath(number_ + CopySuffix);
}

std::optional<QString> RecoveryFolder::write(const QByteArray& bytes) const
{
    if (!usable())
        return QCoreApplication::translate("RecoveryFolder", "the folder %1 cannot be written")
            .arg(QDir::toNativeSeparators(folder_));
    if (const std::optional<FileWriteProblem> problem = WriteWhole(files_, {copyPath(), bytes}))
        return problem->reason;
    return std::nullopt;
}

void RecoveryFolder::remove() const
{
    // Without a lock number_ is empty, so copyPath would name no editor's copy.
    if (usable())
        files_.remove(copyPath());
}

void RecoveryFolder::removeLeftCopy(const LeftCopy& copy) const
{
    files_.remove(copy.path);
}

std::vector<RecoveryFolder::LeftCopy> RecoveryFolder::claimLeftCopies() const
{
    const QDir dir(folder_);
    // The numbers of the editors that left a copy, a temporary of one or a lock.
    QStringList numbers;
    // The pattern '*.recovery*' also matches the write temporaries beside a copy, so a number that
    // left only a temporary is still cleared.
    const QStringList patterns = {QLatin1Char('*') + CopySuffix + QLatin1Char('*'), QLatin1Char('*') + LockSuffix};
    for (const QString& name : dir.entryList(patterns, QDir::Files | QDir::Hidden)) {
        // The number is the part of the name before its first dot; a name starting with a dot
        // gives an empty one.
        const QString number = name.section(u'.', 0, 0);
        if (!number.isEmpty() && number != number_ && !numbers.contains(number))
            numbers << number;
    }
    std::vector<LeftCopy> left;
    for (const QString& number : numbers) {
        // Shared so that LeftCopy values can be copied, with the lock held until the last copy
        // goes.
        std::shared_ptr<QLockFile> lock = LockOf(dir.filePath(number + LockSuffix));
        // Its editor runs, or another one is offering it now. A lock of a
        // gone editor that left no copy goes when `lock` does.
        if (!lock->tryLock(0))
            continue;
        const QString copy = dir.filePath(number + CopySuffix);
        // Temporaries of this number are removed only once its lock is held, so no running editor
        // is still writing them.
        for (const QString& temporary : dir.entryList({number + CopySuffix + QStringLiteral(".*")}, QDir::Files))
            files_.remove(dir.filePath(temporary));
        if (QFileInfo::exists(copy))
            left.push_back({copy, std::move(lock)});
    }
    std::sort(left.begin(), left.end(), [](const LeftCopy& a, const LeftCopy& b) {
        return QFileInfo(a.path).lastModified() < QFileInfo(b.path).lastModified();
    });
    return left;
}

}  // namespace arvenna

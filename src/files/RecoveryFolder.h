#pragma once

#include "FileWriting.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QLockFile;

namespace arvenna {

// The folder of recovery copies: for each running editor a copy
// ("<number>.recovery") and a lock file ("<number>.lock") that the editor
// holds while it runs, under a number it picks at start. A copy whose lock
// no running editor holds was left by one that ended without cleaning up:
// killed, crashed, or the power gone.
class RecoveryFolder {
public:
    // Takes this editor's lock in `folder`, made when missing. Without it
    // (a folder that cannot be made or written) no copy is kept.
    explicit RecoveryFolder(const QString& folder);
    // The same, writing and removing its copies through `files`.
    RecoveryFolder(const QString& folder, FileWriting& files);
    ~RecoveryFolder();  // releases the lock; the copy stays unless removed

    bool usable() const { return lock_ != nullptr; }
    const QString& folder() const { return folder_; }
    QString copyPath() const;

    // Replaces this editor's copy with `bytes` whole or not at all. Safe to
    // call from another thread than the rest. The reason when it failed.
    std::optional<QString> write(const QByteArray& bytes) const;
    void remove() const;

    // A copy left by an editor that no longer runs, locked for this one
    // until `lock` is released (so that two editors starting at once do not
    // both offer it).
    struct LeftCopy {
        QString path;
        std::shared_ptr<QLockFile> lock;
    };
    // The left copies, oldest first. What killed writes of them left
    // beside them is removed.
    std::vector<LeftCopy> claimLeftCopies() const;
    // Removes a left copy once its work is kept elsewhere or given up.
    void removeLeftCopy(const LeftCopy& copy) const;

private:
    void takeLock();

    std::unique_ptr<DiskFileWriting> ownDisk_;
    FileWriting& files_;
    QString folder_;
    QString number_;
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace arvenna

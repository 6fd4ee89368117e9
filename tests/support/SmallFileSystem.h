#pragma once

#include <QString>
#include <QTemporaryDir>

#include <string>

namespace arvenna::testing {

// A tmpfs of its own, mounted over a temporary folder for one test, which the
// test fills to meet a full disk. Mounting needs root: without it, or where
// the system refuses, skipReason() says why and the test skips.
class SmallFileSystem {
public:
    static constexpr int Page = 4096;

    explicit SmallFileSystem(int kilobytes);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    // Empty once mounted.
    const QString& skipReason() const { return skipReason_; }
    QString path(const QString& name) const { return dir_.filePath(name); }
    // Fills the rest with one-page files "filler0", "filler1", ...; returns their count.
    int fill() const;
    // Removes `count` of the fillers from `first` on.
    void freePages(int first, int count) const;

private:
    QTemporaryDir dir_;
    std::string mountPoint_;
    bool mounted_ = false;
    QString skipReason_;
};

}  // namespace arvenna::testing

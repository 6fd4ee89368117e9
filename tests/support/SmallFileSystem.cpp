/*
 * Mounts a tmpfs of a given size over a temporary folder so that writes can run out of space, and
 * detaches it on destruction. Without root, or when the folder or mount fails, skipReason_ is set
 * and mounted_ stays false, so the destructor does nothing.
 */
#include "SmallFileSystem.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>
#include <unistd.h>

namespace arvenna::testing {

SmallFileSystem::SmallFileSystem(int kilobytes)
{
    if (::geteuid() != 0) {
        skipReason_ = QStringLiteral("mounting a small tmpfs needs root; the seam tests cover the same paths");
        return;
    }
    mountPoint_ = QFile::encodeName(dir_.path()).toStdString();
    // nr_inodes=256 also caps how many files fit. A size of 64 kilobytes holds 16 pages of 4096
    // bytes.
    const std::string options = "size=" + std::to_string(kilobytes) + "k,nr_inodes=256";
    if (!dir_.isValid() || ::mount("tmpfs", mountPoint_.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        skipReason_ = QStringLiteral("cannot mount a tmpfs here: ") + QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    mounted_ = true;
}

SmallFileSystem::~SmallFileSystem()
{
    // MNT_DETACH lets the unmount go through while files are still open. It runs before the member
    // QTemporaryDir removes its folder.
    if (mounted_)
        ::umount2(mountPoint_.c_str(), MNT_DETACH);
}

int SmallFileSystem::fill() const
{
    int count = 0;
    for (;; ++count) {
        QFile file(path(QStringLiteral("filler%1").arg(count)));
        // Writes are unbuffered, so a short write shows at once. The partial file is removed,
        // leaving only full one-page fillers, and their count is returned.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(QByteArray(Page, 'f')) != Page) {
            file.close();
            file.remove();
            return count;
        }
    }
}

void SmallFileSystem::freePages(int first, int count) const
{
    for (int i = first; i < first + count; ++i)
        QFile::remove(path(QStringLiteral("filler%1").arg(i)));
}

}  // namespace arvenna::testing

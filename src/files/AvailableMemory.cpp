#include "AvailableMemory.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace arvenna {

namespace {

#ifdef Q_OS_LINUX
QByteArray ReadSmallFile(const char* path)
{
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? file.read(64 * 1024) : QByteArray();
}

// A number of bytes from a file that holds one, or UnlimitedMemory ("max", missing).
qint64 NumberIn(const char* path)
{
    bool ok = false;
    const qint64 value = ReadSmallFile(path).trimmed().toLongLong(&ok);
    return ok ? value : UnlimitedMemory;
}

qint64 SystemAvailable()
{
    for (const QByteArray& line : ReadSmallFile("/proc/meminfo").split('\n')) {
        if (line.startsWith("MemAvailable:")) {
            bool ok = false;
            const qint64 kilobytes = line.mid(13).trimmed().split(' ').first().toLongLong(&ok);
            return ok ? kilobytes * 1024 : UnlimitedMemory;
        }
    }
    return UnlimitedMemory;
}

qint64 AddressSpaceLeft()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return UnlimitedMemory;
    bool ok = false;
    const qint64 pages = ReadSmallFile("/proc/self/statm").split(' ').first().toLongLong(&ok);
    const qint64 used = ok ? pages * sysconf(_SC_PAGESIZE) : 0;
    return std::max<qint64>(0, qint64(limit.rlim_cur) - used);
}

qint64 ControlGroupLeft()
{
    const qint64 limit = NumberIn("/sys/fs/cgroup/memory.max");
    if (limit == UnlimitedMemory)
        return UnlimitedMemory;
    const qint64 current = NumberIn("/sys/fs/cgroup/memory.current");
    return std::max<qint64>(0, limit - (current == UnlimitedMemory ? 0 : current));
}
#endif

}  // namespace

qint64 AvailableMemory()
{
#ifdef Q_OS_LINUX
    return std::min({SystemAvailable(), AddressSpaceLeft(), ControlGroupLeft()});
#else
    return UnlimitedMemory;
#endif
}

}  // namespace arvenna

/*
 * Reports read-only as no owner write permission or not writable for the user.
 */
#include "FileAttributes.h"

#include <QFileInfo>

namespace arvenna {

std::optional<bool> FileIsReadOnly(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    return !info.permission(QFileDevice::WriteOwner) || !info.isWritable();
}

}  // namespace arvenna

#pragma once

#include "FileWriting.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace arvenna {

struct FileToWrite {
    QString path;
    QByteArray bytes;
};

// Which file a save could not write, and why.
struct FileWriteProblem {
    QString path;
    QString reason;
};

// Writes the map file and, when given, its village file so that either both
// are replaced with their whole new content or neither changes. Without a
// village file only the map file is written, and a village file already
// beside it stays as it is.
std::optional<FileWriteProblem> WriteMapFilePair(FileWriting& files, const FileToWrite& mapFile,
                                                 const std::optional<FileToWrite>& villageFile);

}  // namespace arvenna

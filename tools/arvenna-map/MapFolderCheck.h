#pragma once

#include "core/TerrainCatalog.h"
#include "files/MapCheck.h"
#include "files/SafeFileWrite.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace arvenna {

// The map files (.mp, in any case) in a folder and every folder below it,
// by path; hidden files and folders and links to folders are passed by.
QStringList MapsBelow(const QString& folder);

// What checking one file found: its problems, or why it could not be read.
struct CheckedFile {
    QString file;
    std::optional<QString> unreadable;  // "FILE: problem"
    std::vector<MapProblem> problems;
};

// Reads and checks each file (CheckWholeMap) on `threads` threads at once;
// the results come in the order of the files. A map whose save was stopped
// part way is settled by `keep`, or unreadable without it.
std::vector<CheckedFile> CheckFiles(const QStringList& files, const TerrainCatalog& catalog, int threads,
                                    std::optional<KeptPair> keep = std::nullopt);

}  // namespace arvenna

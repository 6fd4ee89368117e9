#include "SafeFileWrite.h"

#include <QRandomGenerator>

namespace arvenna {

namespace {

// A name beside the target, so that renaming stays within one file system.
QString NameBeside(const QString& target, const QString& purpose)
{
    const QString random = QString::number(QRandomGenerator::global()->generate(), 16);
    return QStringLiteral("%1.%2-%3").arg(target, purpose, random);
}

constexpr int NameAttempts = 8;

// The new content under a temporary name beside the target, whole on disk.
std::optional<FileWriteProblem> WriteTemporary(FileWriting& files, const FileToWrite& file, QString& temporary)
{
    QString error;
    std::unique_ptr<OutputFile> out;
    for (int attempt = 1;; ++attempt) {
        temporary = NameBeside(file.path, QStringLiteral("saving"));
        out = files.createNew(temporary, error);
        // Only a name that is taken is worth another try: a missing folder or
        // a refused permission stays the same under any name.
        if (out || attempt == NameAttempts || !files.exists(temporary))
            break;
    }
    if (!out) {
        temporary.clear();
        return FileWriteProblem{file.path, error};
    }
    if (out->write(file.bytes) && out->finish())
        return std::nullopt;
    const QString reason = out->errorString();
    out.reset();
    files.remove(temporary);
    temporary.clear();
    return FileWriteProblem{file.path, reason};
}

// New content not yet in place is removed when the save ends.
class PendingFiles {
public:
    explicit PendingFiles(FileWriting& files) : files_(files) {}
    ~PendingFiles()
    {
        for (const QString* path : {&map, &villages}) {
            if (!path->isEmpty())
                files_.remove(*path);
        }
    }
    QString map;
    QString villages;

private:
    FileWriting& files_;
};

// Puts the village file kept aside back in its place: an old file that cannot
// go back stays under its aside name rather than being lost.
void RestoreVillageFile(FileWriting& files, const QString& aside, const QString& target)
{
    QString ignored;
    if (aside.isEmpty())
        files.remove(target);
    else
        files.rename(aside, target, ignored);
}

}  // namespace

std::optional<FileWriteProblem> WriteMapFilePair(FileWriting& files, const FileToWrite& mapFile,
                                                 const std::optional<FileToWrite>& villageFile)
{
    // Nothing is replaced until both new files are whole on the disk.
    PendingFiles pending(files);
    if (auto problem = WriteTemporary(files, mapFile, pending.map))
        return problem;
    if (villageFile) {
        if (auto problem = WriteTemporary(files, *villageFile, pending.villages))
            return problem;
    }

    // The village file is put in place first and the map file last: replacing
    // the map file is the step that makes the save count. Until then the old
    // map file is untouched and the old village file is kept aside, so a
    // failure puts the old pair back as it was.
    QString error;
    QString aside;
    if (villageFile) {
        const QString& target = villageFile->path;
        if (files.exists(target)) {
            aside = NameBeside(target, QStringLiteral("old"));
            if (!files.rename(target, aside, error))
                return FileWriteProblem{target, error};
        }
        if (!files.rename(pending.villages, target, error)) {
            if (!aside.isEmpty())
                RestoreVillageFile(files, aside, target);
            return FileWriteProblem{target, error};
        }
        pending.villages.clear();
    }
    if (!files.rename(pending.map, mapFile.path, error)) {
        if (villageFile)
            RestoreVillageFile(files, aside, villageFile->path);
        return FileWriteProblem{mapFile.path, error};
    }
    pending.map.clear();
    if (!aside.isEmpty())
        files.remove(aside);
    return std::nullopt;
}

}  // namespace arvenna

#pragma once

#include "FileWriting.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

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

// What a save does with files that already have the names it writes.
enum class ExistingFiles {
    Replace,  // replaced in one step each
    Refuse,   // kept: the save fails, also for a file made while it runs
};

// Writes the map file and, when given, its village file so that either both
// are replaced with their whole new content or neither changes, also when the
// program is killed at any moment of it (see InterruptedSave). Without a
// village file only the map file is written, and a village file already
// beside it stays as it is. A file this user may not write is refused before
// anything is written; a symbolic link is written through, to the file it
// names. Once the pair is in place its folder is synced, so that the new
// names outlast a power loss, and temporaries that earlier saves of these
// files left behind are removed. Memory that runs out throws std::bad_alloc;
// between the renames it leaves the files as a kill would, for Open to
// offer both pairs.
std::optional<FileWriteProblem> WriteMapFilePair(FileWriting& files, const FileToWrite& mapFile,
                                                 const std::optional<FileToWrite>& villageFile,
                                                 ExistingFiles existing = ExistingFiles::Replace);

// One file written whole before it takes its name, for writers that stream
// (a rendered picture): the content goes to TemporaryFor(target), and
// PutInPlace gives it the target's name, replacing the file there with its
// permissions, and removes what writes of the target begun before `started`
// left. The target is a path with links followed (FollowLinks).
QString TemporaryFor(const QString& target);
std::optional<FileWriteProblem> PutInPlace(FileWriting& files, const QString& temporary, const QString& target,
                                           const QDateTime& started);

// Replaces one file whole or not at all: its new content is written to
// TemporaryFor() beside it, synced, and put in place.
std::optional<FileWriteProblem> WriteWhole(FileWriting& files, const FileToWrite& file);

// A save of a map and its village file that was stopped (the program was
// killed, the power failed) after the new pair was whole on the disk but
// before the map file took its name. Either pair can still be had: the
// newer by finishing the save, the older by undoing it.
struct InterruptedSave {
    QString mapFile;      // the map file, links followed
    QString villageFile;  // its village file, links followed
    QString newMap;       // the new map file, waiting for its name
    QString newVillages;  // the new village file; empty once it has its name
    QString oldVillages;  // the village file from before; empty when there was none
    QDateTime started;    // when the new map file was written
};

// The interrupted saves of the map at `mapPath`, oldest first.
std::vector<InterruptedSave> FindInterruptedSaves(const QString& mapPath, const QString& villagePath);

// Puts the pair that the newest save was writing in place, and removes what
// the older ones left.
std::optional<FileWriteProblem> FinishInterruptedSaves(FileWriting& files, const std::vector<InterruptedSave>& saves);

// Puts back the pair from before the oldest save, and removes the new files.
std::optional<FileWriteProblem> UndoInterruptedSaves(FileWriting& files, const std::vector<InterruptedSave>& saves);

// Which pair an interrupted save is settled to.
enum class KeptPair { Newer, Older };
std::optional<FileWriteProblem> SettleInterruptedSaves(FileWriting& files, const std::vector<InterruptedSave>& saves,
                                                       KeptPair kept);

// How long a temporary must have been left unchanged before it counts as
// what a killed save or render left: one being written changes all the time.
inline constexpr qint64 LeftoverAgeSeconds = 60;

// Removes what saves or renders of `target` (and of `villageTarget`, when
// given) that were killed before their ready step left beside them: new
// content that never took its name, and second names of village files that
// no interrupted save needs. Files of an interrupted save (InterruptedSave)
// and temporaries changed within LeftoverAgeSeconds stay. The names removed.
QStringList RemoveLeftoverTemporaries(FileWriting& files, const QString& target, const QString& villageTarget = {});

}  // namespace arvenna

#include "SafeFileWrite.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <initializer_list>
#include <new>

namespace arvenna {

namespace {

// A save names its temporaries "<file>.<stage>-<number>", beside the file
// they are for (so that renaming stays within one file system), with one
// random number for all the files of one save: what a stopped save leaves
// can then be told from another save's and put together again.
const QString Saving = QStringLiteral("saving");  // new content being written
const QString Ready = QStringLiteral("ready");    // the new map file, once both new files are whole
const QString Old = QStringLiteral("old");        // the village file from before, under a second name
const QString Stages[] = {Saving, Ready, Old};

QString Temporary(const QString& target, const QString& stage, const QString& number)
{
    return QStringLiteral("%1.%2-%3").arg(target, stage, number);
}

// The number of a temporary of `target` at `stage`, or empty when `name`
// (a file name in the target's folder) is none.
QString SaveNumberOf(const QString& name, const QString& target, const QString& stage)
{
    const QString prefix = QFileInfo(target).fileName() + u'.' + stage + u'-';
    if (!name.startsWith(prefix) || name.size() == prefix.size())
        return {};
    const QString number = name.sliced(prefix.size());
    const bool hex = std::all_of(number.begin(), number.end(),
                                 [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'); });
    return hex ? number : QString();
}

QStringList NamesBeside(const QString& target)
{
    return QFileInfo(target).dir().entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// A file as the caller named it and as the save writes it, links followed.
struct Target {
    QString named;
    QString real;
};

// A number that no temporary of these targets carries yet.
QString UnusedSaveNumber(FileWriting& files, const std::vector<Target>& targets)
{
    for (;;) {
        const QString number = QString::number(QRandomGenerator::global()->generate64(), 16);
        const bool taken = std::any_of(targets.begin(), targets.end(), [&](const Target& target) {
            return std::any_of(std::begin(Stages), std::end(Stages), [&](const QString& stage) {
                return files.exists(Temporary(target.real, stage, number));
            });
        });
        if (!taken)
            return number;
    }
}

// The new content, whole and synced, under the temporary name `temporary`.
std::optional<FileWriteProblem> WriteTemporary(FileWriting& files, const Target& target, const QString& temporary,
                                               const QByteArray& bytes)
{
    QString error;
    std::unique_ptr<OutputFile> out = files.createNew(temporary, error);
    if (!out)
        return FileWriteProblem{target.named, error};
    if (out->write(bytes) && out->finish())
        return std::nullopt;
    error = out->errorString();
    out.reset();
    files.remove(temporary);
    return FileWriteProblem{target.named, error};
}

// Temporaries not (or no longer) wanted when the save ends.
class PendingFiles {
public:
    explicit PendingFiles(FileWriting& files) : files_(files) {}
    // Also while the memory runs out: a temporary that stays is what a
    // killed save leaves, which the next Open or save removes.
    ~PendingFiles()
    {
        for (const QString& path : paths_) {
            try {
                files_.remove(path);
            } catch (...) {
            }
        }
    }
    void add(const QString& path) { paths_.push_back(path); }
    void keep(const QString& path) { std::erase(paths_, path); }
    void keepAll() { paths_.clear(); }

private:
    FileWriting& files_;
    std::vector<QString> paths_;
};

// What saves before this one left beside its files: a save that was stopped
// leaves temporaries as large as the map, which nothing else removes. Only
// files older than this save go, so a save another editor is writing now
// keeps its own.
void RemoveEarlierTemporaries(FileWriting& files, const Target& target, const QString& number, const QDateTime& started)
try {
    const QDir folder = QFileInfo(target.real).dir();
    for (const QString& name : NamesBeside(target.real)) {
        for (const QString& stage : Stages) {
            const QString found = SaveNumberOf(name, target.real, stage);
            if (found.isEmpty() || found == number)
                continue;
            const QString path = folder.filePath(name);
            if (QFileInfo(path).lastModified() < started)
                files.remove(path);
        }
    }
} catch (const std::bad_alloc&) {
    // Done after the save counts: what stays goes with a later save.
}

bool Rename(FileWriting& files, const QString& from, const QString& to, const QString& named,
            std::optional<FileWriteProblem>& problem)
{
    QString error;
    if (files.rename(from, to, error))
        return true;
    problem = FileWriteProblem{named, error};
    return false;
}

bool RenameNew(FileWriting& files, const QString& from, const QString& to, const QString& named,
               std::optional<FileWriteProblem>& problem)
{
    QString error;
    if (files.renameNew(from, to, error))
        return true;
    problem = FileWriteProblem{named, error};
    return false;
}

// The new names last once their folders are synced. A folder that cannot be
// synced is not a failed save: the files are in place and read back whole,
// and the system keeps them as it keeps any file.
void SyncFolders(FileWriting& files, std::initializer_list<QString> paths)
try {
    QStringList folders;
    for (const QString& path : paths) {
        const QString folder = QFileInfo(path).absolutePath();
        if (!folders.contains(folder))
            folders << folder;
    }
    for (const QString& folder : folders)
        files.syncFolder(folder);
} catch (const std::bad_alloc&) {
    // The same: a system short of memory keeps the names as it keeps any.
}

QString ExistsReason()
{
    return QString::fromLocal8Bit(std::strerror(EEXIST));
}

}  // namespace

QString TemporaryFor(const QString& target)
{
    return Temporary(target, Saving, QString::number(QRandomGenerator::global()->generate64(), 16));
}

std::optional<FileWriteProblem> PutInPlace(FileWriting& files, const QString& temporary, const QString& target,
                                           const QDateTime& started)
{
    std::optional<FileWriteProblem> problem;
    if (!Rename(files, temporary, target, target, problem))
        return problem;
    SyncFolders(files, {target});
    RemoveEarlierTemporaries(files, {target, target}, SaveNumberOf(QFileInfo(temporary).fileName(), target, Saving),
                             started);
    return std::nullopt;
}

std::optional<FileWriteProblem> WriteWhole(FileWriting& files, const FileToWrite& file)
{
    const QDateTime started = QDateTime::currentDateTime();
    const Target target{file.path, FollowLinks(file.path)};
    if (const std::optional<QString> reason = files.writeRefusal(target.real))
        return FileWriteProblem{target.named, *reason};
    const QString temporary = TemporaryFor(target.real);
    std::optional<FileWriteProblem> problem = WriteTemporary(files, target, temporary, file.bytes);
    if (!problem)
        problem = PutInPlace(files, temporary, target.real, started);
    if (problem)
        files.remove(temporary);
    return problem;
}

// The steps of a save of a map and its village file, in this order:
// 1. Both new files are written under "saving" names beside their targets
//    and synced to the disk: nothing that counts has changed yet.
// 2. The old village file gets a second, "old" name (a hard link), so that
//    it can be put back; it keeps its own name all the while.
// 3. The new map file is renamed "ready": from here on both new files are
//    whole, so a stopped save can be finished as well as undone.
// 4. The new village file takes its name, replacing the old one in one step,
//    so that the map never lacks a village file.
// 5. The new map file takes its name: the step that makes the save count.
// 6. The folder is synced, so that the new names outlast a power loss, and
//    the second name of the old village file goes.
// A save stopped before step 3 leaves only temporaries and the old pair; one
// stopped after step 5 leaves the new pair. One stopped in between leaves a
// "ready" map file, which Open finds (FindInterruptedSaves) and offers to
// finish or undo. A failure that is reported undoes the steps taken. A save
// that may not replace files (ExistingFiles::Refuse) gives each new name
// only while it is free, in steps 4 and 5.
std::optional<FileWriteProblem> WriteMapFilePair(FileWriting& files, const FileToWrite& mapFile,
                                                 const std::optional<FileToWrite>& villageFile, ExistingFiles existing)
{
    const QDateTime started = QDateTime::currentDateTime();
    const Target map{mapFile.path, FollowLinks(mapFile.path)};
    std::vector<Target> targets{map};
    if (villageFile)
        targets.push_back({villageFile->path, FollowLinks(villageFile->path)});
    // A rename replaces a file whatever its permissions: a file the user
    // may not write is refused before anything is written.
    for (const Target& target : targets) {
        if (const std::optional<QString> reason = files.writeRefusal(target.real))
            return FileWriteProblem{target.named, *reason};
    }

    if (existing == ExistingFiles::Refuse) {
        for (const Target& target : targets) {
            if (files.exists(target.real))
                return FileWriteProblem{target.named, ExistsReason()};
        }
    }
    // A file made meanwhile under a name this save may not replace stays.
    const auto giveName = [&files, existing](const QString& from, const QString& to, const QString& named,
                                             std::optional<FileWriteProblem>& problem) {
        return existing == ExistingFiles::Refuse ? RenameNew(files, from, to, named, problem)
                                                 : Rename(files, from, to, named, problem);
    };

    const QString number = UnusedSaveNumber(files, targets);
    PendingFiles pending(files);
    std::optional<FileWriteProblem> problem;
    const QString newMap = Temporary(map.real, Saving, number);
    const QString readyMap = Temporary(map.real, Ready, number);
    pending.add(newMap);
    if ((problem = WriteTemporary(files, map, newMap, mapFile.bytes)))
        return problem;
    if (!villageFile) {
        if (!giveName(newMap, map.real, map.named, problem))
            return problem;
        pending.keepAll();
        SyncFolders(files, {map.real});
        RemoveEarlierTemporaries(files, map, number, started);
        return std::nullopt;
    }

    const Target& villages = targets[1];
    const QString newVillages = Temporary(villages.real, Saving, number);
    const QString oldVillages = Temporary(villages.real, Old, number);
    pending.add(newVillages);
    if ((problem = WriteTemporary(files, villages, newVillages, villageFile->bytes)))
        return problem;
    // A save that may not replace files found none (one made meanwhile
    // stops the village file's rename below).
    const bool hadVillages = existing == ExistingFiles::Replace && files.exists(villages.real);
    if (hadVillages) {
        QString error;
        if (!files.keepCopy(villages.real, oldVillages, error))
            return FileWriteProblem{villages.named, error};
        pending.add(oldVillages);
    }
    pending.add(readyMap);
    try {
        if (!Rename(files, newMap, readyMap, map.named, problem))
            return problem;
        if (!giveName(newVillages, villages.real, villages.named, problem))
            return problem;
        if (!giveName(readyMap, map.real, map.named, problem)) {
            // The old village file goes back; if it cannot, the ready map file
            // and the old village file stay for Open to offer both pairs.
            QString ignored;
            if (!hadVillages)
                files.remove(villages.real);
            else if (!files.rename(oldVillages, villages.real, ignored))
                pending.keepAll();
            return problem;
        }
    } catch (const std::bad_alloc&) {
        // Stopped between the renames, as by a kill: the files stay as they
        // are, for Open to offer both pairs.
        pending.keepAll();
        throw;
    }
    pending.keep(readyMap);
    SyncFolders(files, {map.real, villages.real});
    for (const Target& target : targets)
        RemoveEarlierTemporaries(files, target, number, started);
    return std::nullopt;
}

std::vector<InterruptedSave> FindInterruptedSaves(const QString& mapPath, const QString& villagePath)
{
    const QString map = FollowLinks(mapPath);
    const QString villages = FollowLinks(villagePath);
    std::vector<InterruptedSave> saves;
    for (const QString& name : NamesBeside(map)) {
        const QString number = SaveNumberOf(name, map, Ready);
        if (number.isEmpty())
            continue;
        InterruptedSave save;
        save.mapFile = map;
        save.villageFile = villages;
        save.newMap = Temporary(map, Ready, number);
        if (const QString path = Temporary(villages, Saving, number); QFileInfo::exists(path))
            save.newVillages = path;
        if (const QString path = Temporary(villages, Old, number); QFileInfo::exists(path))
            save.oldVillages = path;
        save.started = QFileInfo(save.newMap).lastModified();
        saves.push_back(save);
    }
    std::sort(saves.begin(), saves.end(),
              [](const InterruptedSave& a, const InterruptedSave& b) { return a.started < b.started; });
    return saves;
}

std::optional<FileWriteProblem> FinishInterruptedSaves(FileWriting& files, const std::vector<InterruptedSave>& saves)
{
    if (saves.empty())
        return std::nullopt;
    std::optional<FileWriteProblem> problem;
    const InterruptedSave& newest = saves.back();
    if (!newest.newVillages.isEmpty()
        && !Rename(files, newest.newVillages, newest.villageFile, newest.villageFile, problem))
        return problem;
    if (!Rename(files, newest.newMap, newest.mapFile, newest.mapFile, problem))
        return problem;
    SyncFolders(files, {newest.mapFile, newest.villageFile});
    if (!newest.oldVillages.isEmpty())
        files.remove(newest.oldVillages);
    // What older saves left belongs to pairs that the newest one replaces.
    for (auto save = saves.begin(); save + 1 != saves.end(); ++save) {
        for (const QString& path : {save->newMap, save->newVillages, save->oldVillages}) {
            if (!path.isEmpty())
                files.remove(path);
        }
    }
    return std::nullopt;
}

std::optional<FileWriteProblem> UndoInterruptedSaves(FileWriting& files, const std::vector<InterruptedSave>& saves)
{
    std::optional<FileWriteProblem> problem;
    for (auto save = saves.rbegin(); save != saves.rend(); ++save) {
        const bool villagesReplaced = save->newVillages.isEmpty();
        if (villagesReplaced && save->oldVillages.isEmpty()) {
            files.remove(save->villageFile);
        } else if (villagesReplaced) {
            if (!Rename(files, save->oldVillages, save->villageFile, save->villageFile, problem))
                return problem;
        } else {
            files.remove(save->newVillages);
            if (!save->oldVillages.isEmpty())
                files.remove(save->oldVillages);
        }
        files.remove(save->newMap);
    }
    if (!saves.empty())
        SyncFolders(files, {saves.front().mapFile, saves.front().villageFile});
    return std::nullopt;
}

std::optional<FileWriteProblem> SettleInterruptedSaves(FileWriting& files, const std::vector<InterruptedSave>& saves,
                                                       KeptPair kept)
{
    return kept == KeptPair::Newer ? FinishInterruptedSaves(files, saves) : UndoInterruptedSaves(files, saves);
}

QStringList RemoveLeftoverTemporaries(FileWriting& files, const QString& target, const QString& villageTarget)
{
    std::vector<QString> targets{FollowLinks(target)};
    if (!villageTarget.isEmpty())
        targets.push_back(FollowLinks(villageTarget));
    // The numbers of interrupted saves: their files are a pair Open offers.
    QStringList interrupted;
    for (const QString& name : NamesBeside(targets.front())) {
        if (const QString number = SaveNumberOf(name, targets.front(), Ready); !number.isEmpty())
            interrupted << number;
    }
    const QDateTime settled = QDateTime::currentDateTime().addSecs(-LeftoverAgeSeconds);
    QStringList removed;
    for (const QString& real : targets) {
        const QDir folder = QFileInfo(real).dir();
        for (const QString& name : NamesBeside(real)) {
            for (const QString& stage : {Saving, Old}) {
                const QString number = SaveNumberOf(name, real, stage);
                if (number.isEmpty() || interrupted.contains(number))
                    continue;
                const QString path = folder.filePath(name);
                if (files.statOf(path).modified < settled) {
                    files.remove(path);
                    removed << path;
                }
            }
        }
    }
    return removed;
}

}  // namespace arvenna

#include "RecoverCommand.h"

#include "FileCommands.h"
#include "InterruptedSaveQuestion.h"
#include "files/DiskChanges.h"
#include "files/SafeFileWrite.h"
#include "files/VillageFileFormat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

namespace arvenna {

namespace {

enum class RecoveryChoice { Recover, Discard, Later };

QString RecoveryTitle()
{
    return QCoreApplication::translate("RecoverCommand", "Unsaved changes were found");
}

QString MapName(const RecoverySnapshot& copy)
{
    return copy.filePath.isEmpty() ? QCoreApplication::translate("RecoverCommand", "a new map")
                                   : QFileInfo(copy.filePath).fileName();
}

// A copy of a map whose files another editor or program changed after the
// copy's editor read or wrote them: recovering it and saving would replace
// that work, so the offer says so.
QString ChangedOnDiskNote(FileWriting& files, const RecoverySnapshot& copy)
{
    if (!copy.seenOnDisk || copy.filePath.isEmpty() || ChangedFiles(files, copy.filePath, *copy.seenOnDisk).isEmpty())
        return {};
    return QStringLiteral("\r\n")
           + QCoreApplication::translate("RecoverCommand",
                                         "%1 has changed on the disk since these changes were made to it: Save will "
                                         "ask before replacing it.")
                 .arg(QFileInfo(copy.filePath).fileName());
}

RecoveryChoice AskAbout(Platform& platform, FileWriting& files, const RecoverySnapshot& copy)
{
    const int reply =
        platform.askChoice(QCoreApplication::translate("RecoverCommand", "Recover the unsaved changes to %1 from %2?")
                                   .arg(MapName(copy), ShortTime(copy.taken))
                               + ChangedOnDiskNote(files, copy),
                           RecoveryTitle(),
                           {QCoreApplication::translate("RecoverCommand", "Recover"),
                            QCoreApplication::translate("RecoverCommand", "Discard"),
                            QCoreApplication::translate("RecoverCommand", "Later")},
                           MessageIcon::Information);
    return static_cast<RecoveryChoice>(std::clamp(reply, 0, 2));
}

struct ReadResult {
    std::optional<RecoverySnapshot> copy;
    QString problem;  // why there is none
};

ReadResult ReadCopy(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, file.errorString()};
    try {
        const QByteArray bytes = file.readAll();
        if (RecoveryCopyDamaged(bytes))
            return {std::nullopt, QCoreApplication::translate("RecoverCommand",
                                                              "It is damaged: its checksum does not match.")};
        std::optional<RecoverySnapshot> copy = DecodeRecoveryCopy(bytes);
        if (!copy)
            return {std::nullopt, QCoreApplication::translate("RecoverCommand", "It is not a whole recovery copy.")};
        return {std::move(copy), {}};
    } catch (const std::bad_alloc&) {
        return {std::nullopt, QCoreApplication::translate("RecoverCommand", "Not enough memory to read it.")};
    }
}

// Which pair of an interrupted save the copy's changes were made to, as
// the copy's stamp of the map file tells.
QString StartingPairNote(FileWriting& files, const RecoverySnapshot& copy, const InterruptedSave& newest)
{
    const QByteArray seen = copy.seenOnDisk ? copy.seenOnDisk->map.hash : QByteArray();
    if (!seen.isEmpty() && files.hashOf(newest.newMap) == seen)
        return QCoreApplication::translate("RecoverCommand",
                                           "The unsaved changes to recover were made to the newer pair.");
    if (!seen.isEmpty() && files.hashOf(newest.mapFile) == seen)
        return QCoreApplication::translate("RecoverCommand",
                                           "The unsaved changes to recover were made to the older pair, so the "
                                           "newer pair may hold later work.");
    return QCoreApplication::translate("RecoverCommand",
                                       "It cannot be told which pair the unsaved changes to recover were made to.");
}

// Recover, like Open, first settles a save of the map that was stopped
// part way, so that the next Save does not sweep away the pair it left.
// False when the user cancelled or the pair could not be put in place.
bool SettleBeforeRecovering(Platform& platform, FileWriting& files, const RecoverySnapshot& copy)
{
    if (copy.filePath.isEmpty())
        return true;
    const std::vector<InterruptedSave> saves = FindInterruptedSaves(copy.filePath, VillageFilePath(copy.filePath));
    if (saves.empty())
        return true;
    return SettleInterruptedSaves(platform, files, copy.filePath, StartingPairNote(files, copy, saves.back()));
}

void Recover(EditorState& state, Platform& platform, RecoverySnapshot copy, RecoveryKeeper& keeper,
             RecoveryFolder::LeftCopy left, const RecoveryFolder& folder)
{
    MapDocument& document = state.document;
    document.replaceMap(std::move(copy.grid), std::move(copy.villages), copy.filePath, copy.readOnly, true);
    if (copy.villageFileUnread)
        document.markVillageFileUnread();
    document.setSeenOnDisk(copy.seenOnDisk);
    // The map is this editor's now, and so is its copy: the old copy goes
    // only once the new one holds the same work.
    if (const std::optional<QString> problem = keeper.copyNow()) {
        const QString leftPath = left.path;
        keeper.keepUntilCopied(std::move(left));
        platform.showMessage(
            QCoreApplication::translate("RecoverCommand",
                                        "The unsaved changes to %1 were recovered, but a new recovery copy of them "
                                        "could not be written: %2\r\nThe old copy %3 is kept until the map is saved "
                                        "or a new copy is written.")
                .arg(MapName(copy), problem.value(), QDir::toNativeSeparators(leftPath)),
            RecoveryTitle(), MessageButtons::Ok, MessageIcon::Error);
        return;
    }
    folder.removeLeftCopy(left);
    platform.showStatus(
        QCoreApplication::translate("RecoverCommand", "Recovered the unsaved changes to %1").arg(MapName(copy)));
}

}  // namespace

void OfferRecoveredMaps(EditorState& state, Platform& platform, const RecoveryFolder& folder, RecoveryKeeper& keeper)
{
    DiskFileWriting disk;
    for (RecoveryFolder::LeftCopy& left : folder.claimLeftCopies()) {
        ReadResult read = ReadCopy(left.path);
        if (!read.copy) {
            platform.showMessage(QCoreApplication::translate("RecoverCommand",
                                                             "The recovery copy %1 could not be read, and is "
                                                             "removed.\r\n%2")
                                     .arg(QDir::toNativeSeparators(left.path), read.problem),
                                 RecoveryTitle(), MessageButtons::Ok, MessageIcon::Error);
            folder.removeLeftCopy(left);
            continue;
        }
        switch (AskAbout(platform, disk, *read.copy)) {
        case RecoveryChoice::Recover:
            if (!SettleBeforeRecovering(platform, disk, *read.copy))
                continue;  // kept, as Later keeps it
            Recover(state, platform, std::move(*read.copy), keeper, std::move(left), folder);
            return;  // one map at a time: the other copies wait for the next start
        case RecoveryChoice::Discard:
            folder.removeLeftCopy(left);
            break;
        case RecoveryChoice::Later:
            break;
        }
    }
}

}  // namespace arvenna

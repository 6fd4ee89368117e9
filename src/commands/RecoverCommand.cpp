#include "RecoverCommand.h"

#include "FileCommands.h"
#include "InterruptedSaveQuestion.h"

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

RecoveryChoice AskAbout(Platform& platform, const RecoverySnapshot& copy)
{
    const int reply =
        platform.askChoice(QCoreApplication::translate("RecoverCommand", "Recover the unsaved changes to %1 from %2?")
                               .arg(MapName(copy), ShortTime(copy.taken)),
                           RecoveryTitle(),
                           {QCoreApplication::translate("RecoverCommand", "Recover"),
                            QCoreApplication::translate("RecoverCommand", "Discard"),
                            QCoreApplication::translate("RecoverCommand", "Later")},
                           MessageIcon::Information);
    return static_cast<RecoveryChoice>(std::clamp(reply, 0, 2));
}

std::optional<RecoverySnapshot> ReadCopy(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    try {
        return DecodeRecoveryCopy(file.readAll());
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

void Recover(EditorState& state, Platform& platform, RecoverySnapshot copy, RecoveryKeeper& keeper)
{
    MapDocument& document = state.document;
    document.replaceMap(std::move(copy.grid), std::move(copy.villages), copy.filePath, copy.readOnly, true);
    if (copy.villageFileUnread)
        document.markVillageFileUnread();
    // The map is this editor's now, and so is its copy, before the old one goes.
    keeper.copyNow();
    platform.showStatus(
        QCoreApplication::translate("RecoverCommand", "Recovered the unsaved changes to %1").arg(MapName(copy)));
}

}  // namespace

void OfferRecoveredMaps(EditorState& state, Platform& platform, const RecoveryFolder& folder, RecoveryKeeper& keeper)
{
    for (RecoveryFolder::LeftCopy& left : folder.claimLeftCopies()) {
        std::optional<RecoverySnapshot> copy = ReadCopy(left.path);
        if (!copy) {
            platform.showMessage(
                QCoreApplication::translate("RecoverCommand", "The recovery copy %1 could not be read, and is removed.")
                    .arg(QDir::toNativeSeparators(left.path)),
                RecoveryTitle(), MessageButtons::Ok, MessageIcon::Error);
            QFile::remove(left.path);
            continue;
        }
        switch (AskAbout(platform, *copy)) {
        case RecoveryChoice::Recover:
            Recover(state, platform, std::move(*copy), keeper);
            QFile::remove(left.path);
            return;  // one map at a time: the other copies wait for the next start
        case RecoveryChoice::Discard:
            QFile::remove(left.path);
            break;
        case RecoveryChoice::Later:
            break;
        }
    }
}

}  // namespace arvenna

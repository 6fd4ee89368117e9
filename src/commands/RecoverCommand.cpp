#include "RecoverCommand.h"

#include "FileCommands.h"
#include "InterruptedSaveQuestion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

namespace arvenna {

namespace {

enum class RecoveryChoice { Recover, Discard, Later };

const QString RecoveryTitle = QStringLiteral("Unsaved changes were found");

QString MapName(const RecoverySnapshot& copy)
{
    return copy.filePath.isEmpty() ? QStringLiteral("a new map") : QFileInfo(copy.filePath).fileName();
}

RecoveryChoice AskAbout(Platform& platform, const RecoverySnapshot& copy)
{
    const int reply = platform.askChoice(
        QStringLiteral("Recover the unsaved changes to %1 from %2?").arg(MapName(copy), ShortTime(copy.taken)),
        RecoveryTitle, {QStringLiteral("Recover"), QStringLiteral("Discard"), QStringLiteral("Later")},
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
    platform.showStatus(QStringLiteral("Recovered the unsaved changes to %1").arg(MapName(copy)));
}

}  // namespace

void OfferRecoveredMaps(EditorState& state, Platform& platform, const RecoveryFolder& folder, RecoveryKeeper& keeper)
{
    for (RecoveryFolder::LeftCopy& left : folder.claimLeftCopies()) {
        std::optional<RecoverySnapshot> copy = ReadCopy(left.path);
        if (!copy) {
            platform.showMessage(QStringLiteral("The recovery copy %1 could not be read, and is removed.")
                                     .arg(QDir::toNativeSeparators(left.path)),
                                 RecoveryTitle, MessageButtons::Ok, MessageIcon::Error);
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

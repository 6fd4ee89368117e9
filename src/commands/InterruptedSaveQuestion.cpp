/*
 * Before a map is opened or recovered, it finds saves that stopped part way beside it, asks which
 * of the two whole pairs to keep, and has the files layer put that pair in place. A failure to do
 * so is reported under the not-opened title. The caller goes on only when true comes back.
 * ShortTime formats the start of the last such save for this question and for others.
 */
#include "InterruptedSaveQuestion.h"

#include "FileCommands.h"
#include "files/SafeFileWrite.h"
#include "files/VillageFileFormat.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

namespace arvenna {

namespace {

// The enumerator order matches the order of the buttons, so the reply index casts to it.
enum class PairChoice { Newer, Older, Cancel };

PairChoice AskWhichPair(Platform& platform, const QString& mapPath, const QDateTime& started, const QString& note)
{
    const int reply =
        platform.askChoice(QCoreApplication::translate(
                               "InterruptedSaveQuestion",
                               "A save of %1 was stopped at %2 before it was finished, so the map file and its village "
                               "file may not belong together. Both pairs are whole: the one that save was writing, and "
                               "the one from before it.\r\nWhich pair should the map open with?")
                                   .arg(QDir::toNativeSeparators(mapPath), ShortTime(started))
                               + (note.isEmpty() ? QString() : QStringLiteral("\r\n") + note),
                           QCoreApplication::translate("InterruptedSaveQuestion", "A save did not finish"),
                           {QCoreApplication::translate("InterruptedSaveQuestion", "Keep the newer pair"),
                            QCoreApplication::translate("InterruptedSaveQuestion", "Keep the older pair"),
                            QCoreApplication::translate("InterruptedSaveQuestion", "Cancel")},
                           MessageIcon::Information);
    // A reply past the last button, such as 3, counts as Cancel.
    return static_cast<PairChoice>(std::clamp(reply, 0, 2));
}

}  // namespace

bool SettleInterruptedSaves(Platform& platform, FileWriting& files, const QString& mapPath, const QString& note)
{
    // The user's one choice is applied to every interrupted save found; only the last one's start
    // time is named.
    const std::vector<InterruptedSave> saves = FindInterruptedSaves(mapPath, VillageFilePath(mapPath));
    if (saves.empty())
        return true;
    std::optional<FileWriteProblem> problem;
    switch (AskWhichPair(platform, mapPath, saves.back().started, note)) {
    case PairChoice::Newer:
        problem = SettleInterruptedSaves(files, saves, KeptPair::Newer);
        break;
    case PairChoice::Older:
        problem = SettleInterruptedSaves(files, saves, KeptPair::Older);
        break;
    case PairChoice::Cancel:
        // Cancel returns before any file is moved.
        return false;
    }
    if (!problem)
        return true;
    // The path is the file that could not be moved; the open is refused.
    platform.showMessage(
        QCoreApplication::translate("InterruptedSaveQuestion", "The file %1 could not be put in place.\r\n%2")
            .arg(QDir::toNativeSeparators(problem->path), problem->reason),
        MapNotOpenedTitle(), MessageButtons::Ok, MessageIcon::Error);
    return false;
}

QString ShortTime(const QDateTime& time)
{
    // The time is converted to local time before it is compared with today's local date, so a save
    // from 23:50 the night before shows with its date.
    const QDateTime local = time.toLocalTime();
    const bool today = local.date() == QDate::currentDate();
    return local.toString(today ? QStringLiteral("HH:mm") : QStringLiteral("yyyy-MM-dd HH:mm"));
}

}  // namespace arvenna

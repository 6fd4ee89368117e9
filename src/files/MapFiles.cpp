#include "MapFiles.h"

#include "MapFileFormat.h"
#include "VillageFileFormat.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace arvenna {

namespace {

void ReportFileError(Platform& platform, const QString& title, const QString& text, const QString& path,
                     const QString& reason)
{
    platform.showMessage(text.arg(QDir::toNativeSeparators(path), reason), title, MessageButtons::Ok,
                         MessageIcon::Error);
}

void ReportUnreadableMap(Platform& platform, const QString& path, const QString& reason)
{
    ReportFileError(platform, QStringLiteral("The map could not be opened"),
                    QStringLiteral("The file %1 could not be opened as a map.\r\n%2"), path, reason);
}

QString DescribeProblem(MapFileProblem problem)
{
    switch (problem) {
    case MapFileProblem::Truncated:
        return QStringLiteral("The file is shorter than the map its header describes.");
    case MapFileProblem::BadSize:
        return QStringLiteral("Its header gives a width or height below 1.");
    case MapFileProblem::None:
        break;
    }
    return {};
}

// Writes a whole file through a temporary beside it that replaces the file
// only once everything is written.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString& error)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    error = file.errorString();
    file.cancelWriting();
    return false;
}

// The header first: its size says how much of the file to read, and the file's
// own size bounds it, so a lying header allocates nothing.
QByteArray ReadMapBytes(QFile& file)
{
    QByteArray bytes = file.read(MapHeaderSize);
    const qint64 needed = MapFileBytesNeeded(bytes);
    const qint64 available = file.isSequential() ? needed : std::min(needed, file.size());
    if (available > MapHeaderSize)
        bytes += file.read(available - MapHeaderSize);
    return bytes;
}

const QString QuestionTitle = QStringLiteral("Question");
const QString RandomVillagesPrompt =
    QStringLiteral("You have not placed any villages. Do you want to have random located villages?");

bool SaveVillageFile(const EditorState& state, Platform& platform, const QString& mapPath)
{
    // Without villages the game may place them at random: then no village
    // file is written, and one already beside the map stays as it is.
    if (state.villages.empty()
        && platform.showMessage(RandomVillagesPrompt, QuestionTitle, MessageButtons::YesNo, MessageIcon::None)
               == MessageReply::Yes)
        return true;

    const QString path = VillageFilePath(mapPath);
    QString error;
    if (WriteWholeFile(path, EncodeVillageFile(state.villages, state.catalog), error))
        return true;
    ReportFileError(platform, QStringLiteral("The villages could not be saved"),
                    QStringLiteral("The village file %1 could not be written.\r\n%2"), path, error);
    return false;
}

}  // namespace

bool ReadMapFile(EditorState& state, Platform& platform, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ReportUnreadableMap(platform, path, file.errorString());
        return false;
    }
    DecodedMap decoded = DecodeMapFile(ReadMapBytes(file));
    if (!decoded.ok()) {
        ReportUnreadableMap(platform, path, DescribeProblem(decoded.problem));
        return false;
    }
    state.grid = std::move(decoded.grid);
    return true;
}

void ReadVillageFile(EditorState& state, Platform& platform)
{
    state.villages.clear();
    const QString path = VillageFilePath(state.filePath);
    QFile file(path);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        ReportFileError(platform, QStringLiteral("The villages could not be read"),
                        QStringLiteral("The village file %1 could not be read.\r\n%2"), path, file.errorString());
        return;
    }
    state.villages = DecodeVillageFile(file.readAll(), state.catalog);
    for (int position = 0; position < static_cast<int>(state.villages.size()); ++position) {
        const Village& village = state.villages[position];
        if (!state.grid.contains(village.x, village.y))
            continue;
        Tile& cell = state.grid.at(village.x, village.y);
        cell.tribe = village.tribe;
        cell.villageIndex = position;
    }
}

bool SaveMapFiles(EditorState& state, Platform& platform, const QString& path)
{
    QString error;
    if (!WriteWholeFile(path, EncodeMapFile(state.grid), error)) {
        ReportFileError(platform, QStringLiteral("The map could not be saved"),
                        QStringLiteral("The file %1 could not be written.\r\n%2"), path, error);
        return false;
    }
    state.filePath = path;
    state.dirty = false;
    // The villages are part of the work: while they are not saved, neither is the map.
    if (!SaveVillageFile(state, platform, path)) {
        state.dirty = true;
        return false;
    }
    return true;
}

}  // namespace arvenna

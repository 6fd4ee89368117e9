#include "MapFiles.h"

#include "MapFileFormat.h"
#include "VillageFileFormat.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace arvenna {

namespace {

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

}  // namespace

LoadedMap ReadMapFile(const QString& path)
{
    LoadedMap map;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        map.problems.push_back({FileProblem::Kind::MapUnreadable, path, file.errorString()});
        return map;
    }
    DecodedMap decoded = DecodeMapFile(ReadMapBytes(file));
    if (!decoded.ok()) {
        map.problems.push_back({FileProblem::Kind::MapNotAMap, path, DescribeProblem(decoded.problem)});
        return map;
    }
    map.grid = std::move(decoded.grid);
    return map;
}

void ReadVillageFile(LoadedMap& map, const QString& mapPath, const TerrainCatalog& catalog)
{
    map.villages.clear();
    const QString path = VillageFilePath(mapPath);
    QFile file(path);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        map.problems.push_back({FileProblem::Kind::VillagesUnreadable, path, file.errorString()});
        return;
    }
    map.villages = DecodeVillageFile(file.readAll(), catalog);
}

LoadedMap LoadMapFiles(const QString& path, const TerrainCatalog& catalog)
{
    LoadedMap map = ReadMapFile(path);
    if (map.grid)
        ReadVillageFile(map, path, catalog);
    return map;
}

std::optional<FileProblem> WriteMapFiles(const QString& path, const MapGrid& grid, const VillageList* villages,
                                         const TerrainCatalog& catalog)
{
    QString error;
    if (!WriteWholeFile(path, EncodeMapFile(grid), error))
        return FileProblem{FileProblem::Kind::MapNotWritten, path, error};
    if (!villages)
        return std::nullopt;
    const QString villagePath = VillageFilePath(path);
    if (!WriteWholeFile(villagePath, EncodeVillageFile(*villages, catalog), error))
        return FileProblem{FileProblem::Kind::VillagesNotWritten, villagePath, error};
    return std::nullopt;
}

}  // namespace arvenna

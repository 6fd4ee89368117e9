/*
 * Reads a map file and its village file into a LoadedMap, and writes them back as a pair, turning
 * each failure into a FileProblem with a translated reason. Loading runs ReadMapFile first, which
 * judges the header before reading the terrain. ReadVillageFile runs only when a grid came out,
 * because it needs that grid to find cells named twice. Both record a FileStamp of what they read
 * in map.seen, and a save records fresh stamps through StampsOfWrittenPair, so the two can be
 * compared later. VillagesToSave picks which entries a save keeps.
 */
#include "MapFiles.h"

#include "DiskChanges.h"
#include "MapFileFormat.h"
#include "VillageFileFormat.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <new>

namespace arvenna {

namespace {

constexpr qint64 Megabyte = 1024 * 1024;

QString DescribeProblem(const DecodedMap& decoded, qint64 availableMemory)
{
    const qint64 cells = qint64(decoded.width) * decoded.height;
    const QString size =
        QCoreApplication::translate("MapFiles", "%1 x %2 cells").arg(decoded.width).arg(decoded.height);
    switch (decoded.problem) {
    case MapFileProblem::Truncated:
        return QCoreApplication::translate("MapFiles", "The file is shorter than the map its header describes.");
    case MapFileProblem::BadSize:
        return QCoreApplication::translate("MapFiles", "Its header gives a width or height below 1.");
    case MapFileProblem::TooLarge:
        // TooLarge has two causes, too many cells for OpenableMapCellLimit or too many bytes for
        // the free memory; the cell count tells which one to name.
        if (cells > OpenableMapCellLimit)
            return QCoreApplication::translate(
                       "MapFiles", "Its map of %1 (%2 cells) is larger than the editor opens: at most %3 cells.")
                .arg(size)
                .arg(cells)
                .arg(OpenableMapCellLimit);
        // Both figures are whole megabytes, rounded down by integer division, so a map that needs
        // 3.5 MB is shown as 3.
        return QCoreApplication::translate("MapFiles", "Its map of %1 needs %2 MB of memory, and only %3 MB are free.")
            .arg(size)
            .arg(MapMemoryNeeded(cells) / Megabyte)
            .arg(availableMemory / Megabyte);
    case MapFileProblem::OutOfMemory:
        return QCoreApplication::translate("MapFiles", "The memory ran out while reading its map of %1.").arg(size);
    case MapFileProblem::None:
        break;
    }
    return {};
}

// The stamp of a file read so far as `bytes`; the rest of it, which the
// map does not use, is read for the hash too.
FileStamp StampOfOpenFile(QFile& file, QByteArrayView bytes)
{
    FileStamp stamp{true, file.size(), file.fileTime(QFileDevice::FileModificationTime), {},
                    QDateTime::currentDateTime()};
    // When the read already reached the end, the bytes in hand are the whole file. Otherwise
    // ContentHashOf takes in the rest, and a hash it cannot give is left empty.
    stamp.hash = file.atEnd() ? ContentHash(bytes) : ContentHashOf(file, bytes).value_or(QByteArray());
    return stamp;
}

// The header first: it says how much of the file to read and whether the
// map fits at all, so a lying or huge header allocates nothing. `stamp`
// gets the file's size, time and the hash of all its bytes.
DecodedMap ReadMap(QFile& file, qint64 availableMemory, FileStamp& stamp)
{
    QByteArray bytes = file.read(MapHeaderSize);
    // A refused header sends only its own bytes on to DecodeMapFile, which judges them again and
    // reports the same problem.
    if (JudgeMapHeader(bytes, availableMemory) == MapFileProblem::None) {
        const qint64 needed = MapFileBytesNeeded(bytes);
        // A sequential device has no usable size, so the header's count is asked for. Otherwise
        // the read is capped at the file size, and a short file is then reported as Truncated by
        // DecodeMapFile. For a 40 x 30 header and a 3606-byte file, needed is 1206, so 1200
        // terrain bytes are read and the other two layers are left for the hash.
        const qint64 available = file.isSequential() ? needed : std::min(needed, file.size());
        if (available > MapHeaderSize)
            bytes += file.read(available - MapHeaderSize);
    }
    DecodedMap decoded = DecodeMapFile(bytes, availableMemory);
    // A refused map leaves the caller's stamp as it was.
    if (decoded.ok())
        stamp = StampOfOpenFile(file, bytes);
    return decoded;
}

// The lines, counted from 1, as a short list: a file of many bad lines
// names the first of them.
QString LineList(const std::vector<int>& lines)
{
    constexpr std::size_t Shown = 20;
    QStringList numbers;
    // At most twenty numbers are shown: 25 lines give the first 20 followed by " and 5 more".
    for (std::size_t i = 0; i < lines.size() && i < Shown; ++i)
        numbers << QString::number(lines[i]);
    QString list = numbers.join(QStringLiteral(", "));
    if (lines.size() > Shown)
        list += QCoreApplication::translate("MapFiles", " and %1 more").arg(lines.size() - Shown);
    return list;
}

// How many cells of the map more than one village entry names.
qsizetype CellsNamedTwice(const MapGrid& grid, const VillageList& villages)
{
    QSet<qint64> named;
    QSet<qint64> twice;
    for (const Village& village : villages) {
        // Off-map entries are skipped. For the rest, y * width + x is unique per cell because x is
        // below the width.
        if (!grid.contains(village.x, village.y))
            continue;
        const qint64 cell = qint64(village.y) * grid.width() + village.x;
        // Sets count a cell once however many entries name it, so three entries on one cell add 1.
        if (named.contains(cell))
            twice.insert(cell);
        named.insert(cell);
    }
    return twice.size();
}

QString Counted(qsizetype count, const QString& one, const QString& many)
{
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? one : many);
}

// The stamps of a pair just written. Taken once the save counts: memory
// that runs out for them leaves none, rather than fail the save.
std::optional<PairStamp> StampsOfWrittenPair(FileWriting& files, const FileToWrite& mapFile,
                              const std::optional<FileToWrite>& villageFile)
{
    // Without a village file to write, the village stamp comes from CurrentStamp of the path
    // beside the map.
    try {
        // A village file left as it was is read for its hash; it is small.
        return PairStamp{StampOfBytes(files, mapFile.path, mapFile.bytes),
                         villageFile ? StampOfBytes(files, villageFile->path, villageFile->bytes)
                                     : CurrentStamp(files, VillageFilePath(mapFile.path))};
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

}  // namespace

LoadedMap ReadMapFile(const QString& path, qint64 availableMemory)
{
    LoadedMap map;
    QFile file(path);
    // A file that cannot be opened gives MapUnreadable with QFile's error text and no grid, and
    // map.seen stays default.
    if (!file.open(QIODevice::ReadOnly)) {
        map.problems.push_back({FileProblem::Kind::MapUnreadable, path, file.errorString()});
        return map;
    }
    DecodedMap decoded;
    try {
        decoded = ReadMap(file, availableMemory, map.seen.map);
    } catch (const std::bad_alloc&) {
        decoded = DecodedMap{};
        decoded.problem = MapFileProblem::OutOfMemory;
    }
    // Any refusal leaves map.grid empty, and that tells LoadMapFiles to skip the village file.
    if (!decoded.ok()) {
        map.problems.push_back({FileProblem::Kind::MapNotAMap, path, DescribeProblem(decoded, availableMemory)});
        return map;
    }
    map.grid = std::move(decoded.grid);
    return map;
}

void ReadVillageFile(LoadedMap& map, const QString& mapPath, const TerrainCatalog& catalog)
{
    // Cleared first, so that reading again into the same LoadedMap keeps nothing from an earlier
    // read.
    map.villages.clear();
    map.droppedVillageLines.clear();
    const QString path = VillageFilePath(mapPath);
    QFile file(path);
    // A missing village file is no problem: the map has no villages, and map.seen.villages is left
    // alone.
    map.villageFileFound = file.exists();
    if (!map.villageFileFound)
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        // Its size and time still tell whether it changes before a save.
        const QFileInfo info(path);
        // The hash stays empty because the contents could not be read.
        map.seen.villages = {true, info.size(), info.lastModified(), {}, QDateTime::currentDateTime()};
        map.problems.push_back({FileProblem::Kind::VillagesUnreadable, path, file.errorString()});
        return;
    }
    DecodedVillageFile decoded;
    qsizetype namedTwice = 0;
    try {
        const QByteArray bytes = file.readAll();
        map.seen.villages = StampOfOpenFile(file, bytes);
        decoded = DecodeVillageFile(bytes, catalog);
        // Cells named twice can only be found against a grid; without one, namedTwice stays 0.
        if (map.grid)
            namedTwice = CellsNamedTwice(*map.grid, decoded.villages);
    } catch (const std::bad_alloc&) {
        // A village file far larger than any map needs: the map opens
        // without villages, and Save asks before replacing the file.
        map.problems.push_back({FileProblem::Kind::VillagesUnreadable, path,
                                QCoreApplication::translate("MapFiles", "The memory ran out while reading it (%1 MB).")
                                    .arg(file.size() / Megabyte)});
        return;
    }
    map.villages = std::move(decoded.villages);
    if (!decoded.droppedLines.empty()) {
        const auto count = static_cast<qsizetype>(decoded.droppedLines.size());
        // One dropped line reads "1 line gives no village: 7.", and three read "3 lines give no
        // village: 2, 5, 9.".
        map.problems.push_back({FileProblem::Kind::VillageLinesDropped, path,
                                QCoreApplication::translate("MapFiles", "%1 %2 no village: %3.")
                                    .arg(Counted(count, QCoreApplication::translate("MapFiles", "line"),
                                                 QCoreApplication::translate("MapFiles", "lines")))
                                    .arg(count == 1 ? QCoreApplication::translate("MapFiles", "gives")
                                                    : QCoreApplication::translate("MapFiles", "give"))
                                    .arg(LineList(decoded.droppedLines))});
    }
    if (namedTwice > 0) {
        map.problems.push_back(
            {FileProblem::Kind::CellsNamedTwice, path,
             QCoreApplication::translate("MapFiles", "%1 of the map %2 named by more than one entry.")
                 .arg(Counted(namedTwice, QCoreApplication::translate("MapFiles", "cell"),
                              QCoreApplication::translate("MapFiles", "cells")))
                 .arg(namedTwice == 1 ? QCoreApplication::translate("MapFiles", "is")
                                      : QCoreApplication::translate("MapFiles", "are"))});
    }
    // Moved only after LineList has used decoded.droppedLines for the message above; moving it
    // earlier would leave that list empty.
    map.droppedVillageLines = std::move(decoded.droppedLines);
}

LoadedMap LoadMapFiles(const QString& path, const TerrainCatalog& catalog, qint64 availableMemory)
{
    LoadedMap map = ReadMapFile(path, availableMemory);
    if (map.grid)
        ReadVillageFile(map, path, catalog);
    return map;
}

VillageList VillagesToSave(const MapDocument& document)
{
    VillageList kept;
    const VillageList& villages = document.villages();
    for (std::size_t position = 0; position < villages.size(); ++position) {
        const Village& village = villages[position];
        // An entry is kept when it is off the map, or when it is the one villageIndexAt reports
        // for its cell. With entries 0 and 3 both on (4,5) and villageIndexAt(4,5) giving 3, entry
        // 0 is left out and entry 3 is kept.
        if (!document.grid().contains(village.x, village.y)
            || document.villageIndexAt(village.x, village.y) == static_cast<std::int32_t>(position))
            kept.push_back(village);
    }
    return kept;
}

std::optional<FileProblem> WriteMapFiles(FileWriting& files, const QString& path, const MapGrid& grid,
                                         const VillageList* villages, const TerrainCatalog& catalog,
                                         ExistingFiles existing, std::optional<PairStamp>* written)
{
    const FileToWrite mapFile{path, EncodeMapFile(grid)};
    std::optional<FileToWrite> villageFile;
    // With villages null only the map file is written, and the village file beside it is not
    // touched.
    if (villages)
        villageFile = FileToWrite{VillageFilePath(path), EncodeVillageFile(*villages, catalog)};
    const std::optional<FileWriteProblem> problem = WriteMapFilePair(files, mapFile, villageFile, existing);
    if (!problem) {
        // Stamps are taken only after a successful write; a failed save leaves `written` as it
        // was.
        if (written)
            *written = StampsOfWrittenPair(files, mapFile, villageFile);
        return std::nullopt;
    }
    // The failing path decides the kind: the map's own path means the map file, and any other path
    // means the village file.
    const auto kind = problem->path == path ? FileProblem::Kind::MapNotWritten : FileProblem::Kind::VillagesNotWritten;
    return FileProblem{kind, problem->path, problem->reason};
}

}  // namespace arvenna

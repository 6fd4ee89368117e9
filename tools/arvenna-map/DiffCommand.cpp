/*
 * Runs the diff command. It checks the command line, loads the terrain catalog and both maps,
 * compares their grids cell by cell, and compares their village entries that lie outside the
 * grids. The results and the catalog names go into a DiffInput, which the text writer or the JSON
 * writer turns into a report. With --png it then draws map B with its changes marked. The exit
 * status follows the report: a failure when the sizes differ, a difference when any cell, off-map
 * village or village file presence differs, and clean otherwise.
 */
#include "CellText.h"
#include "CommandSupport.h"
#include "DiffPicture.h"
#include "compare/MapComparison.h"
#include "compare/VillagePlaces.h"
#include "render/MapImage.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <map>
#include <unordered_map>

namespace arvenna {

namespace {

QString Usage()
{
    return QStringLiteral("Compare two maps and their village files cell by cell.\n"
                          "\n"
                          "  %1 diff A.mp B.mp [--format text|json] [--png OUT.png] [--zoom LEVEL]\n"
                          "\n"
                          "Lists the cells that differ, grouped by what differs in them (ground,\n"
                          "forest, relief, river, village, tribe), one line a cell, and a summary of\n"
                          "the counts. Exit status 0 when the maps are the same, 1 when they differ,\n"
                          "2 when a file cannot be read or the maps' sizes differ (the cells both\n"
                          "have are compared all the same).")
        .arg(ProgramName);
}

// Holds references to one comparison's data for the writers, so it lives only inside RunDiff while
// the maps, the comparison and the catalog it points at exist.
struct DiffInput {
    QString fileA;
    QString fileB;
    const ToolMap& a;
    const ToolMap& b;
    const MapComparison& comparison;
    const std::vector<OffMapVillageChange>& offMap;
    const TerrainCatalog& names;
};

// Kind sets in the order the report lists them: by their first kind, then
// by the next one, so that "ground" comes before "ground, forest" and both
// before "forest".
bool ListedBefore(CellChanges a, CellChanges b)
{
    // Lists the KindIndex of each kind present, in AllChangeKinds order. Comparing these lists
    // lexicographically puts a list before every longer list it begins, so the lists {0}, {0,1}
    // and {1} sort in exactly that order.
    auto kinds = [](CellChanges changes) {
        std::vector<int> indices;
        for (const ChangeKind kind : AllChangeKinds) {
            if (changes.has(kind))
                indices.push_back(KindIndex(kind));
        }
        return indices;
    };
    const std::vector<int> first = kinds(a);
    const std::vector<int> second = kinds(b);
    return std::lexicographical_compare(first.begin(), first.end(), second.begin(), second.end());
}

// A cell's four bytes as one number, to keep what is written of each kind
// of cell once.
std::uint32_t TileKey(const Tile& cell)
{
    // Equal tiles give equal keys, so the description caches below can be keyed on this number
    // instead of the tile.
    std::uint32_t key = 0;
    std::memcpy(&key, &cell, sizeof key);
    return key;
}

QString Cells(std::int64_t count)
{
    // Only exactly one takes the singular; zero gives "0 cells".
    return count == 1 ? QStringLiteral("1 cell") : QStringLiteral("%1 cells").arg(count);
}

QString SizeText(QSize size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

QString Summary(const DiffInput& input)
{
    QStringList counts;
    for (const ChangeKind kind : AllChangeKinds)
        counts << QStringLiteral("%1 %2").arg(ChangeKindName(kind)).arg(input.comparison.count(kind));
    // With two changed cells this starts "2 cells differ: " and lists every kind with its count,
    // zeros included; one changed cell reads "1 cell differs".
    QString summary = QStringLiteral("%1 %2: %3")
                          .arg(Cells(input.comparison.changedCells()))
                          .arg(input.comparison.changedCells() == 1 ? QStringLiteral("differs")
                                                                   : QStringLiteral("differ"))
                          .arg(counts.join(QStringLiteral(", ")));
    // Added only when there is at least one entry, e.g. "; 2 village entries off the map".
    if (!input.offMap.empty())
        summary += QStringLiteral("; %1 village %2 off the map")
                       .arg(input.offMap.size())
                       .arg(input.offMap.size() == 1 ? QStringLiteral("entry") : QStringLiteral("entries"));
    return summary;
}

void WriteText(const DiffInput& input, QTextStream& out)
{
    // Printed first and only when the sizes differ; the cells listed below all lie in the common
    // part.
    if (!input.comparison.sameSize())
        out << "size: " << SizeText(input.a.grid().size()) << " -> " << SizeText(input.b.grid().size())
            << " (the common " << SizeText(input.comparison.size()) << " cells are compared)\n";
    // Printed only when exactly one of the two maps had a village file.
    if (input.a.villageFileFound != input.b.villageFileFound)
        out << "village file: only " << (input.a.villageFileFound ? input.fileA : input.fileB) << " has one\n";

    // Groups cells by their set of change bits; each group keeps its cells in the order
    // changedCellList gives them.
    std::map<std::uint8_t, std::vector<QPoint>> groups;
    for (const QPoint& cell : input.comparison.changedCellList())
        groups[input.comparison.at(cell.x(), cell.y()).bits()].push_back(cell);
    std::vector<std::uint8_t> order;
    for (const auto& [bits, cells] : groups)
        order.push_back(bits);
    // std::map orders the groups by the raw bits, so the keys are sorted again into report order
    // with ListedBefore.
    std::sort(order.begin(), order.end(),
              [](std::uint8_t a, std::uint8_t b) { return ListedBefore(CellChanges(a), CellChanges(b)); });
    // A map holds a few hundred kinds of cell: each is described once, and
    // the lines are made as one text.
    std::unordered_map<std::uint32_t, QString> descriptions;
    // unordered_map keeps references to its elements valid when it rehashes, so the returned
    // reference stays good while later tiles are added.
    auto describe = [&](const Tile& cell) -> const QString& {
        auto found = descriptions.find(TileKey(cell));
        if (found == descriptions.end())
            found = descriptions.emplace(TileKey(cell), CellDescription(cell, input.names)).first;
        return found->second;
    };
    QString lines;
    // About 64 characters a cell, so the text rarely has to grow.
    lines.reserve(qsizetype(input.comparison.changedCells()) * 64);
    // Sixteen characters hold any int in decimal with its sign, so to_chars always fits here.
    char number[16];
    auto appendNumber = [&](int value) {
        const auto end = std::to_chars(number, number + sizeof number, value).ptr;
        lines += QLatin1StringView(number, end - number);
    };
    for (const std::uint8_t bits : order) {
        // The key comes from groups itself, so this lookup never inserts.
        const std::vector<QPoint>& cells = groups[bits];
        lines += ChangeKindNames(CellChanges(bits)) + QStringLiteral(" (") + Cells(std::int64_t(cells.size()))
                 + QStringLiteral("):\n");
        for (const QPoint& cell : cells) {
            lines += QLatin1StringView("  ");
            appendNumber(cell.x());
            lines += u',';
            appendNumber(cell.y());
            lines += QLatin1StringView(": ");
            // Each line reads "x,y: A -> B", both sides described from the same coordinates in
            // each grid.
            lines += describe(input.a.grid().at(cell.x(), cell.y()));
            lines += QLatin1StringView(" -> ");
            lines += describe(input.b.grid().at(cell.x(), cell.y()));
            lines += u'\n';
        }
    }
    // The whole cell list goes to the stream in one write, before the off-map villages and the
    // summary.
    out << lines;
    if (!input.offMap.empty()) {
        out << "villages off the map:\n";
        for (const OffMapVillageChange& change : input.offMap) {
            out << "  " << change.place.x() << ',' << change.place.y() << ": "
                << VillageDescription(change.tribeA, input.names) << " -> "
                << VillageDescription(change.tribeB, input.names) << '\n';
        }
    }
    out << Summary(input) << '\n';
}

QJsonArray KindsJson(CellChanges changes)
{
    // Names come in AllChangeKinds order, so equal sets always give equal arrays.
    QJsonArray kinds;
    for (const ChangeKind kind : AllChangeKinds) {
        if (changes.has(kind))
            kinds.append(ChangeKindName(kind));
    }
    return kinds;
}

QJsonObject MapJson(const QString& file, const ToolMap& map)
{
    return QJsonObject{{QStringLiteral("file"), file},
                       {QStringLiteral("width"), map.grid().width()},
                       {QStringLiteral("height"), map.grid().height()},
                       {QStringLiteral("villageFile"), map.villageFileFound}};
}

QByteArray CompactJson(const QJsonValue& value)
{
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    // A plain value: as the only element of an array, without the brackets.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // mid(1, size - 2) drops the first and last byte: "[5]" becomes "5", and ["x"] becomes "x"
    // with its quotes kept.
    return wrapped.mid(1, wrapped.size() - 2);
}

// One object, its fields one a line in the order given, and the changed
// cells one a line: a map with many changes has a few hundred kinds of
// cell, each written once and copied after.
void WriteJson(const DiffInput& input, QTextStream& out)
{
    // Each distinct tile key is turned into JSON once; every later cell with the same tile appends
    // the stored bytes.
    std::unordered_map<std::uint32_t, QByteArray> cellTexts;
    auto cellText = [&](const Tile& cell) -> const QByteArray& {
        auto found = cellTexts.find(TileKey(cell));
        if (found == cellTexts.end())
            found = cellTexts.emplace(TileKey(cell), CompactJson(CellJson(cell, input.names))).first;
        return found->second;
    };
    // Keyed by the 8-bit change set, so it holds at most 256 entries.
    std::map<std::uint8_t, QByteArray> kindTexts;
    auto kindText = [&](CellChanges changes) -> const QByteArray& {
        auto found = kindTexts.find(changes.bits());
        if (found == kindTexts.end())
            found = kindTexts.emplace(changes.bits(), CompactJson(KindsJson(changes))).first;
        return found->second;
    };

    // The off-map changes are one ordinary JSON value among the header fields; only the cells are
    // written out by hand.
    QJsonArray offMap;
    for (const OffMapVillageChange& change : input.offMap) {
        offMap.append(QJsonObject{
            {QStringLiteral("x"), change.place.x()},
            {QStringLiteral("y"), change.place.y()},
            {QStringLiteral("changes"), KindsJson(change.changes)},
            {QStringLiteral("a"), VillageJson(change.tribeA, input.names)},
            {QStringLiteral("b"), VillageJson(change.tribeB, input.names)},
        });
    }
    // cells and villagesOffMap come first, then one count for each kind under its name.
    QJsonObject counts{{QStringLiteral("cells"), qint64(input.comparison.changedCells())},
                       {QStringLiteral("villagesOffMap"), qint64(input.offMap.size())}};
    for (const ChangeKind kind : AllChangeKinds)
        counts.insert(ChangeKindName(kind), qint64(input.comparison.count(kind)));
    // Written in this order, each followed by a comma. "cells" always comes after them, so no
    // comma is left trailing.
    const std::pair<const char*, QJsonValue> fields[] = {
        {"a", MapJson(input.fileA, input.a)},
        {"b", MapJson(input.fileB, input.b)},
        {"sameSize", input.comparison.sameSize()},
        {"compared", QJsonObject{{QStringLiteral("width"), input.comparison.size().width()},
                                 {QStringLiteral("height"), input.comparison.size().height()}}},
        {"counts", counts},
        {"villagesOffMap", offMap},
    };
    QByteArray text = "{\n";
    for (const auto& [name, value] : fields)
        text += "  \"" + QByteArray(name) + "\": " + CompactJson(value) + ",\n";
    text += "  \"cells\": [";
    const std::vector<QPoint> cells = input.comparison.changedCellList();
    // About 300 bytes a cell, covering both tile texts and the change list.
    text.reserve(text.size() + qsizetype(cells.size()) * 300);
    char number[16];
    auto appendNumber = [&](int value) { text.append(number, std::to_chars(number, number + 16, value).ptr - number); };
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const QPoint& cell = cells[i];
        // Only the first cell has no leading comma, so the array never ends on a comma.
        text += i == 0 ? "\n    {\"x\":" : ",\n    {\"x\":";
        appendNumber(cell.x());
        text += ",\"y\":";
        appendNumber(cell.y());
        text += ",\"changes\":" + kindText(input.comparison.at(cell.x(), cell.y()));
        text += ",\"a\":" + cellText(input.a.grid().at(cell.x(), cell.y()));
        text += ",\"b\":" + cellText(input.b.grid().at(cell.x(), cell.y())) + '}';
    }
    // An empty list closes as "cells": [] on the same line; otherwise the bracket gets a line of
    // its own.
    text += cells.empty() ? "]\n}\n" : "\n  ]\n}\n";
    // The bytes are built as UTF-8 and decoded once for the text stream.
    out << QString::fromUtf8(text);
}

}  // namespace

int RunDiff(const QStringList& arguments, ToolContext& context)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(Usage());
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    const QCommandLineOption format(QStringLiteral("format"),
                                    QStringLiteral("text (one line a cell, the default) or json."),
                                    QStringLiteral("text|json"), QStringLiteral("text"));
    const QCommandLineOption png(QStringLiteral("png"),
                                 QStringLiteral("Also draw B with every changed cell framed and the rest dimmed."),
                                 QStringLiteral("OUT.png"));
    const QCommandLineOption zoom(QStringLiteral("zoom"),
                                  QStringLiteral("The size of the picture's cells (default full)."),
                                  QStringLiteral("full|half|third|quarter"), QStringLiteral("full"));
    const QCommandLineOption keep = KeepOption();
    parser.addOptions({help, format, png, zoom, keep});
    parser.addPositionalArgument(QStringLiteral("A.mp"), QStringLiteral("The map compared from."));
    parser.addPositionalArgument(QStringLiteral("B.mp"), QStringLiteral("The map compared to."));

    // QCommandLineParser takes the first element as the program name, so "<program> diff" is put
    // before the arguments.
    if (!parser.parse(QStringList{ProgramName + QStringLiteral(" diff")} + arguments))
        return UsageError(context, parser.errorText());
    if (parser.isSet(help)) {
        context.out << parser.helpText() << Qt::flush;
        return ExitClean;
    }
    if (!ReadKeepOption(parser, keep, context))
        return ExitFailure;
    // All command-line checks come before any file is read, so a wrong command line fails without
    // loading anything.
    const QStringList files = parser.positionalArguments();
    if (files.size() != 2)
        return UsageError(context, QStringLiteral("diff takes two map files"));
    const QString formatName = parser.value(format);
    if (formatName != QLatin1String("text") && formatName != QLatin1String("json"))
        return UsageError(context, QStringLiteral("--format takes text or json"));
    const std::optional<int> zoomLevel = ZoomLevelNamed(parser.value(zoom));
    if (!zoomLevel)
        return UsageError(context, QStringLiteral("--zoom takes full, half, third or quarter"));
    // Only the extension is checked here, and ImageFormatOf ignores case, so OUT.PNG passes.
    if (parser.isSet(png) && ImageFormatOf(parser.value(png)) != ImageFormat::Png)
        return UsageError(context, QStringLiteral("%1: the picture file must end in .png").arg(parser.value(png)));

    TerrainCatalog catalog;
    if (!LoadCatalog(context, catalog))
        return ExitFailure;
    // A is loaded and checked before B, so when A cannot be read, B is never opened.
    const ToolLoadResult loadedA = LoadMapForTool(files[0], catalog, context.keep);
    const ToolMap* a = LoadedMap(context, loadedA);
    if (!a)
        return ExitFailure;
    const ToolLoadResult loadedB = LoadMapForTool(files[1], catalog, context.keep);
    const ToolMap* b = LoadedMap(context, loadedB);
    if (!b)
        return ExitFailure;

    const MapComparison comparison(a->grid(), b->grid());
    // Villages are compared together with each grid's size to find the entries lying outside the
    // grids; these are reported apart from the cells.
    const std::vector<OffMapVillageChange> offMap =
        CompareVillagesOffMap(a->villages(), a->grid().size(), b->villages(), b->grid().size());
    const DiffInput input{files[0], files[1], *a, *b, comparison, offMap, catalog};
    if (formatName == QLatin1String("json"))
        WriteJson(input, context.out);
    else
        WriteText(input, context.out);
    // The report is flushed before the picture is made, so it is already out even when the picture
    // fails.
    context.out.flush();

    if (parser.isSet(png)) {
        PictureSets pictures;
        // The cell pictures are loaded only when a picture is asked for; on failure the message
        // names the file and the reason.
        if (const auto failure = LoadPictureSets(context.programFolder, pictures)) {
            Fail(context, failure->path + QStringLiteral(": ") + failure->reason);
            return ExitFailure;
        }
        const MapImageResult written =
            WriteDiffPicture(b->grid(), comparison, parser.value(png), *zoomLevel, pictures, catalog.tribes);
        if (written.outcome != MapImageOutcome::Written) {
            Fail(context, parser.value(png) + QStringLiteral(": ") + written.reason);
            return ExitFailure;
        }
    }
    // With differing sizes, the report and the picture are still written, but the status is a
    // failure whatever the common cells show.
    if (!comparison.sameSize()) {
        Fail(context, QStringLiteral("%1 is %2 cells and %3 is %4: only the common %5 cells are compared")
                          .arg(files[0], SizeText(a->grid().size()), files[1], SizeText(b->grid().size()),
                               SizeText(comparison.size())));
        return ExitFailure;
    }
    // A difference is any changed cell, any off-map village change, or a village file present for
    // only one of the two maps.
    const bool differ = !comparison.same() || !offMap.empty() || a->villageFileFound != b->villageFileFound;
    return differ ? ExitDiffers : ExitClean;
}

}  // namespace arvenna

// The map files' header comes before CommandSupport.h, whose LoadedMap()
// would hide their struct of that name.
#include "files/FileWriting.h"
#include "files/MapFiles.h"
#include "files/MapSize.h"
#include "files/VillageFileFormat.h"

#include "CommandSupport.h"
#include "core/Look.h"
#include "core/PictureSets.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include <array>
#include <new>
#include <optional>

namespace arvenna {

namespace {

// In the order of MapAnchor: the side or corner that stays in place.
const std::array<QString, MapAnchorCount> AnchorNames = {
    QStringLiteral("nw"), QStringLiteral("n"),  QStringLiteral("ne"), QStringLiteral("w"),  QStringLiteral("c"),
    QStringLiteral("e"),  QStringLiteral("sw"), QStringLiteral("s"),  QStringLiteral("se"),
};

// The placeholders are filled in order: %1 the program name, %2 the smallest side, %3 the largest
// cell count; %2 appears twice and both take the same value.
QString Usage()
{
    return QStringLiteral("Grow or cut a map to a new size, keeping one side or corner in place.\n"
                          "\n"
                          "  %1 resize IN.mp OUT.mp --width W --height H [--anchor SIDE] [--fill ENTRY]\n"
                          "                         [--force]\n"
                          "\n"
                          "The limits of a new map hold as the map grows: at least %2 cells each way\n"
                          "and at most %3 cells; a side may shrink down to %2, and a larger map may\n"
                          "shrink. Villages move with their cells; those that end off the map are\n"
                          "removed and counted on standard output. The village file is written\n"
                          "beside OUT.mp when IN.mp has one. An existing OUT.mp or village file is\n"
                          "replaced only with --force.")
        .arg(ProgramName)
        .arg(SmallestMapSide)
        .arg(LargestMapCellCount);
}

// Parses the trimmed text as a decimal int, so " 64 " gives 64 while "64x" or "6.5" gives nullopt;
// the sign and range are not checked here, and a value such as -3 reaches JudgeResize, which
// decides whether the size is allowed.
std::optional<int> Side(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// The ground `name` names, in any case: the name of its picture ("prarie")
// or the name kelvor.txt gives it in the palette ("Prairie").
std::optional<PaletteEntry> GroundNamed(const QString& name, const QStringList& pictureNames,
                                        const TerrainCatalog& catalog)
{
    // A ground's position in `pictureNames` is its palette index (EntryAt), and the first entry
    // whose picture name or catalog name matches wins. An entry whose catalog name is empty can
    // only be matched by its picture name.
    for (qsizetype entry = 0; entry < pictureNames.size(); ++entry) {
        const PaletteEntry ground = EntryAt(static_cast<int>(entry));
        if (name.compare(pictureNames[entry], Qt::CaseInsensitive) == 0
            || (!EntryName(catalog, ground).isEmpty()
                && name.compare(EntryName(catalog, ground), Qt::CaseInsensitive) == 0))
            return ground;
    }
    // No match on either name; RunResize then lists both sets of names in its error.
    return std::nullopt;
}

// "3 villages outside the new map were removed (Tribe1: 2, Tribe3: 1)"; empty when none were.
QString RemovedVillages(const TribeCounts& removed, const TerrainCatalog& catalog)
{
    // Slot 0 holds villages with no tribe, so the loop runs to TribeCount inclusive, and tribes
    // with a zero count are left out. For example, with removed[1] = 2 and removed[3] = 1 the
    // result is "3 villages outside the new map removed (…: 2, …: 1)", using the catalog's tribe
    // names.
    int total = 0;
    QStringList tribes;
    for (int tribe = 0; tribe <= TribeCount; ++tribe) {
        if (removed[tribe] == 0)
            continue;
        total += removed[tribe];
        const QString name = tribe == 0 ? QStringLiteral("no tribe") : catalog.tribes[tribe].name;
        tribes << QStringLiteral("%1: %2").arg(name).arg(removed[tribe]);
    }
    // Nothing was removed, and the empty string tells RunResize to print no report.
    if (total == 0)
        return {};
    return QStringLiteral("%1 %2 outside the new map removed (%3)")
        .arg(total)
        .arg(total == 1 ? QStringLiteral("village") : QStringLiteral("villages"))
        .arg(tribes.join(QStringLiteral(", ")));
}

}  // namespace

// Land bases come first, then special bases. Each name's index is the palette index passed to
// EntryAt by GroundNamed and by the --fill error, so this order must match the palette.
QStringList ResizeGroundNames()
{
    QStringList names;
    for (const QString& name : LandBaseNames)
        names << name;
    for (const QString& name : SpecialBaseNames)
        names << name;
    return names;
}

// Steps run in a fixed order. Arguments are checked first, then existing outputs are refused, then
// the catalog and map are loaded, then the size is judged and the map reshaped. Removed villages
// are counted from the unreshaped map, the files are written, and a stale village file is cleared.
// The removal report comes last, so a failed write never prints a count.
int RunResize(const QStringList& arguments, ToolContext& context)
{
    const QStringList grounds = ResizeGroundNames();
    QCommandLineParser parser;
    parser.setApplicationDescription(Usage());
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    const QCommandLineOption width(QStringLiteral("width"), QStringLiteral("Columns of the new map."),
                                   QStringLiteral("W"));
    const QCommandLineOption height(QStringLiteral("height"), QStringLiteral("Rows of the new map."),
                                    QStringLiteral("H"));
    const QCommandLineOption anchor(QStringLiteral("anchor"),
                                    QStringLiteral("The side or corner that stays in place (default c, the middle)."),
                                    QStringList(AnchorNames.begin(), AnchorNames.end()).join(u'|'));
    // The grounds are too many for the value's own column of the help; the
    // commands' line of arvenna-map --help lists them as choices.
    const QCommandLineOption fill(
        QStringLiteral("fill"),
        QStringLiteral("The ground of the new cells: %1, or its name in kelvor.txt (default ocean).")
            .arg(grounds.join(QStringLiteral(", "))),
        QStringLiteral("ENTRY"));
    const QCommandLineOption force(QStringLiteral("force"),
                                   QStringLiteral("Replace the map file and village file if they exist."));
    const QCommandLineOption keep = KeepOption();
    parser.addOptions({help, width, height, anchor, fill, force, keep});
    parser.addPositionalArgument(QStringLiteral("IN.mp"), QStringLiteral("The map file to read."));
    parser.addPositionalArgument(QStringLiteral("OUT.mp"), QStringLiteral("The map file to write."));

    // QCommandLineParser takes the first element as the program name, so the program name plus "
    // resize" is put in front, and help and errors then name the subcommand.
    if (!parser.parse(QStringList{ProgramName + QStringLiteral(" resize")} + arguments))
        return UsageError(context, parser.errorText());
    if (parser.isSet(help)) {
        context.out << parser.helpText() << Qt::flush;
        return ExitClean;
    }
    if (!ReadKeepOption(parser, keep, context))
        return ExitFailure;
    const QStringList files = parser.positionalArguments();
    if (files.size() != 2)
        return UsageError(context, QStringLiteral("resize takes the map file to read and the map file to write"));
    if (!parser.isSet(width) || !parser.isSet(height))
        return UsageError(context, QStringLiteral("resize needs --width and --height"));
    const std::optional<int> columns = Side(parser.value(width));
    const std::optional<int> rows = Side(parser.value(height));
    if (!columns || !rows)
        return UsageError(context, QStringLiteral("--width and --height take whole numbers"));
    // The index is the name's position in AnchorNames, which follows MapAnchor's order, so the
    // cast in ResizeTo's call is valid. Matching is case-sensitive: "N" gives -1 and is refused.
    // Without --anchor the index is that of MapAnchor::Centre.
    const qsizetype anchorIndex =
        parser.isSet(anchor) ? QStringList(AnchorNames.begin(), AnchorNames.end()).indexOf(parser.value(anchor))
                             : static_cast<qsizetype>(MapAnchor::Centre);
    if (anchorIndex < 0)
        return UsageError(context, QStringLiteral("--anchor takes nw, n, ne, w, c, e, sw, s or se"));
    const QString& out = files[1];
    if (!SettleOutput(context, out))
        return ExitFailure;
    // An existing pair is work someone may want: it is replaced only when
    // asked, and never one made while the command runs (ExistingFiles::Refuse).
    if (!parser.isSet(force)) {
        // Both OUT.mp and its village file are checked, even when IN.mp has no village file,
        // because either might be replaced or removed later. isSymLink catches a dangling link,
        // which exists() reports as absent since it follows the link.
        for (const QString& file : {out, VillageFilePath(out)}) {
            if (QFileInfo(file).exists() || QFileInfo(file).isSymLink()) {
                Fail(context,
                     QStringLiteral("%1: the file exists; --force replaces it").arg(QDir::toNativeSeparators(file)));
                return ExitFailure;
            }
        }
    }

    TerrainCatalog catalog;
    if (!LoadCatalog(context, catalog))
        return ExitFailure;
    // Without --fill the new cells are ocean; with it, an unknown name leaves fillEntry empty.
    const std::optional<PaletteEntry> fillEntry =
        parser.isSet(fill) ? GroundNamed(parser.value(fill), grounds, catalog) : PaletteEntry::Ocean;
    if (!fillEntry) {
        QStringList names;
        for (int entry = 0; entry < grounds.size(); ++entry)
            names << EntryName(catalog, EntryAt(entry));
        return UsageError(context, QStringLiteral("--fill takes %1, or %2")
                                       .arg(grounds.join(QStringLiteral(", ")), names.join(QStringLiteral(", "))));
    }
    ToolLoadResult loaded = LoadMapForTool(files[0], catalog, context.keep);
    if (!LoadedMap(context, loaded))
        return ExitFailure;
    ToolMap& map = std::get<ToolMap>(loaded);
    const QSize from = map.document.size();
    const QSize to(*columns, *rows);
    // JudgeResize compares the old and new sizes, and any refusal is reported with the requested
    // size, for example "3 x 200 cells: " followed by its text.
    if (const auto refusal = RefusalOf(JudgeResize(from, to)))
        return ValueError(context, QStringLiteral("%1 x %2 cells: %3").arg(to.width()).arg(to.height()).arg(refusal->text));

    const MapReshape reshape =
        ResizeTo(from, to, static_cast<MapAnchor>(anchorIndex), GroundTile(*fillEntry));
    // Counted before reshapeMap, from the villages as they stand and the old size `from`, since
    // the reshape is what moves or drops them.
    const QString removed = RemovedVillages(VillagesRemovedByTribe(map.villages(), from, reshape), catalog);
    try {
        // A large target can fail to allocate; that is reported against the input file instead of
        // escaping to main's general handler.
        map.document.reshapeMap(EditKind::Resize, reshape);
    } catch (const std::bad_alloc&) {
        Fail(context, QStringLiteral("%1: not enough memory to resize the map").arg(files[0]));
        return ExitFailure;
    }
    // A map without a village file gets none: the game then places villages itself.
    const VillageList villages = VillagesToSave(map.document);
    // A village file is written when IN.mp had one, even if it is now empty, or when the document
    // still holds villages.
    const bool withVillages = map.villageFileFound || !villages.empty();
    DiskFileWriting disk;
    const ExistingFiles existing = parser.isSet(force) ? ExistingFiles::Replace : ExistingFiles::Refuse;
    if (const auto problem =
            WriteMapFiles(disk, out, map.grid(), withVillages ? &villages : nullptr, catalog, existing)) {
        Fail(context, QDir::toNativeSeparators(problem->path) + QStringLiteral(": ") + problem->reason);
        return ExitFailure;
    }
    // A village file of another map beside the output (--force) would not match it.
    const QString staleVillages = VillageFilePath(out);
    // This only happens when no village file was written for this map; a file left at that path
    // from an earlier map is removed.
    if (!withVillages && disk.exists(staleVillages)) {
        disk.remove(staleVillages);
        // The outcome of remove is judged by whether the file is still there afterwards.
        if (disk.exists(staleVillages)) {
            Fail(context, QStringLiteral("%1: cannot remove the village file of the map replaced")
                              .arg(QDir::toNativeSeparators(staleVillages)));
            return ExitFailure;
        }
    }
    // The report goes to standard output only after both files are settled, prefixed with the
    // input file's name.
    if (!removed.isEmpty())
        context.out << files[0] << ": " << removed << Qt::endl;
    return ExitClean;
}

}  // namespace arvenna

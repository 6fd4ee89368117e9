// The map files' header comes before CommandSupport.h, whose LoadedMap()
// would hide their struct of that name.
#include "files/FileWriting.h"
#include "files/MapCheck.h"
#include "files/MapFiles.h"
#include "files/SafeFileWrite.h"
#include "files/VillageFileFormat.h"

#include "CellText.h"
#include "CommandSupport.h"
#include "compare/MapMerge.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>

namespace arvenna {

namespace {

// QString::arg replaces only numbered markers, %1 and then %2, so git's %O, %A, %B and %P reach
// the help text unchanged.
QString MergeUsage()
{
    return QStringLiteral("Merge two maps made from one, cell by cell and village by village.\n"
                          "\n"
                          "  %1 merge BASE.mp OURS.mp THEIRS.mp [--output OUT.mp] [--name NAME]\n"
                          "\n"
                          "A cell or village changed on one side takes that change; the same change\n"
                          "on both sides is no conflict. A place both sides changed differently, a\n"
                          "village the merge would put on arctic, ocean or sea lane, and villages that\n"
                          "together pass the limit of %2 are conflicts: each keeps OURS's value and is\n"
                          "listed, and the exit status is 1. The merged map and its village file are\n"
                          "written over OURS.mp unless --output names another file; as git's merge\n"
                          "driver: %1 merge %O %A %B --name %P. Maps of different sizes are refused.")
        .arg(ProgramName)
        .arg(MaxPlacedVillages);
}

QString VillagesUsage()
{
    return QStringLiteral("Merge two village files made from one, village by village.\n"
                          "\n"
                          "  %1 merge-villages BASE.mpp OURS.mpp THEIRS.mpp [--output OUT.mpp] [--name NAME]\n"
                          "\n"
                          "The villages of `merge` without their maps, for git's merge driver of\n"
                          "village files (%1 merge-villages %O %A %B --name %P): places both sides\n"
                          "changed differently, and villages that together pass the limit of %2, are\n"
                          "conflicts, kept as in OURS and listed; the exit status is then 1.")
        .arg(ProgramName)
        .arg(MaxPlacedVillages);
}

// The options both merges take, and their three files.
struct MergeOptions {
    // The three positional paths, in the order BASE, OURS, THEIRS.
    QStringList files;
    // Defaults to the OURS path, so the merge is written over it.
    QString output;
    // Used only to label conflict and size messages; it defaults to the OURS path.
    QString name;
};

// Parses a merge's command line; an exit status when it is done already
// (help shown, or the line is wrong).
std::optional<int> ParseMerge(const QString& command, const QString& usage, const QString& extension,
                              const QStringList& arguments, ToolContext& context, MergeOptions& options)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(usage);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("Write the merge here instead of over OURS."),
                                    QStringLiteral("OUT") + extension);
    const QCommandLineOption name(QStringLiteral("name"),
                                  QStringLiteral("The file's name in reports (git's %P), instead of OURS's."),
                                  QStringLiteral("NAME"));
    const QCommandLineOption keep = KeepOption();
    parser.addOptions({help, output, name, keep});
    for (const char* side : {"BASE", "OURS", "THEIRS"})
        parser.addPositionalArgument(QLatin1String(side) + extension, QStringLiteral("The %1 version.").arg(side));
    // QCommandLineParser takes the first entry as the program name, so the program and the command
    // are put in front of the real arguments; this also makes the help text show both.
    if (!parser.parse(QStringList{ProgramName + u' ' + command} + arguments))
        return UsageError(context, parser.errorText());
    if (parser.isSet(help)) {
        context.out << parser.helpText() << Qt::flush;
        return ExitClean;
    }
    // On false, ReadKeepOption has already ended the parse with a failure status.
    if (!ReadKeepOption(parser, keep, context))
        return ExitFailure;
    options.files = parser.positionalArguments();
    // The count is checked after help, so --help works without any files.
    if (options.files.size() != 3)
        return UsageError(context, QStringLiteral("%1 takes three files: BASE, OURS and THEIRS").arg(command));
    options.output = parser.isSet(output) ? parser.value(output) : options.files[1];
    options.name = parser.isSet(name) ? parser.value(name) : options.files[1];
    return std::nullopt;
}

QString ConflictReasonText(ConflictReason reason)
{
    switch (reason) {
    case ConflictReason::Cell:
        return QStringLiteral("both sides changed the cell");
    case ConflictReason::Village:
        return QStringLiteral("both sides changed the village");
    case ConflictReason::VillageTerrain:
        return QStringLiteral("the merge would put a village on arctic, ocean or sea lane");
    case ConflictReason::VillageLimit:
        return QStringLiteral("with the villages both sides added the map would hold more than %1")
            .arg(MaxPlacedVillages);
    }
    // Reached only for a value the switch does not name; it gives an empty reason or rule.
    return {};
}

QString ConflictRule(ConflictReason reason)
{
    switch (reason) {
    case ConflictReason::Cell:
        return QStringLiteral("cell");
    case ConflictReason::Village:
        return QStringLiteral("village");
    case ConflictReason::VillageTerrain:
        return RuleId(CheckRule::VillageTerrain);
    case ConflictReason::VillageLimit:
        return RuleId(CheckRule::TooManyVillages);
    }
    return {};
}

// "NAME:x,y: reason: base ..., ours ..., theirs ... [rule]", one line a
// conflict, and the count on stderr; the exit status.
int ReportConflicts(const QString& name, const std::vector<MergeConflict>& conflicts, const TerrainCatalog& names,
                    ToolContext& context)
{
    if (conflicts.empty())
        return ExitClean;
    for (const MergeConflict& conflict : conflicts) {
        // onMap tells a map cell from a village conflict; for a village only the tribe field of
        // each Tile is described.
        const auto describe = [&](const Tile& cell) {
            return conflict.onMap ? CellDescription(cell, names) : VillageDescription(cell.tribe, names);
        };
        context.out << name << ':' << conflict.place.x() << ',' << conflict.place.y() << ": "
                    << ConflictReasonText(conflict.reason) << ": base " << describe(conflict.base) << ", ours "
                    << describe(conflict.ours) << ", theirs " << describe(conflict.theirs) << " ["
                    << ConflictRule(conflict.reason) << "]\n";
    }
    // Flushed so that the conflict lines are out before the summary goes to the error stream,
    // which keeps their order when both streams reach one terminal.
    context.out.flush();
    // For example, "map.mp: 2 conflicts; each keeps OURS's value", with the singular when there is
    // exactly one.
    Fail(context, QStringLiteral("%1: %2 %3; each keeps OURS's value")
                      .arg(name)
                      .arg(conflicts.size())
                      .arg(conflicts.size() == 1 ? QStringLiteral("conflict") : QStringLiteral("conflicts")));
    return ExitConflicts;
}

QString SizeOf(const ToolMap& map)
{
    return QStringLiteral("%1 x %2").arg(map.grid().width()).arg(map.grid().height());
}

}  // namespace

int RunMerge(const QStringList& arguments, ToolContext& context)
{
    MergeOptions options;
    if (const auto done = ParseMerge(QStringLiteral("merge"), MergeUsage(), QStringLiteral(".mp"), arguments,
                                     context, options))
        return *done;
    TerrainCatalog catalog;
    if (!LoadCatalog(context, catalog))
        return ExitFailure;
    // loaded owns the three load results and maps points into them, so loaded must outlive every
    // use of maps. On the first side that fails to load, the merge stops.
    std::array<ToolLoadResult, 3> loaded;
    std::array<const ToolMap*, 3> maps{};
    for (std::size_t side = 0; side < 3; ++side) {
        loaded[side] = LoadMapForTool(options.files[int(side)], catalog, context.keep);
        maps[side] = LoadedMap(context, loaded[side]);
        if (!maps[side])
            return ExitFailure;
    }
    const auto& [base, ours, theirs] = maps;
    // Comparing size() covers width and height together; a single difference refuses the whole
    // merge before anything is written.
    if (base->grid().size() != ours->grid().size() || base->grid().size() != theirs->grid().size()) {
        Fail(context, QStringLiteral("%1: maps of different sizes are not merged: BASE is %2, OURS %3, THEIRS %4")
                          .arg(options.name, SizeOf(*base), SizeOf(*ours), SizeOf(*theirs)));
        return ExitFailure;
    }

    const MergedMap merged = MergeMaps({base->grid(), base->villages()}, {ours->grid(), ours->villages()},
                                       {theirs->grid(), theirs->villages()});
    // A map without a village file leaves its villages to the game: the
    // merge has one when it has villages, or when a side added or kept one.
    const bool villageFile =
        !merged.villages.empty()
        || (ours->villageFileFound == base->villageFileFound ? theirs->villageFileFound : ours->villageFileFound);
    // When the output is OURS itself, SettleOutput is not called; any other output path must pass
    // it before writing starts.
    if (options.output != options.files[1] && !SettleOutput(context, options.output))
        return ExitFailure;
    DiskFileWriting disk;
    // The merged villages are handed over only when the merge keeps a village file; nullptr means
    // none is written.
    if (const auto problem = WriteMapFiles(disk, options.output, merged.grid,
                                           villageFile ? &merged.villages : nullptr, catalog)) {
        Fail(context, QDir::toNativeSeparators(problem->path) + QStringLiteral(": ") + problem->reason);
        return ExitFailure;
    }
    const QString staleVillages = VillageFilePath(options.output);
    // A village file already at the output, such as OURS's own when writing over it, is removed
    // when the merge has none. A missing file is no failure.
    if (!villageFile && QFileInfo::exists(staleVillages) && !QFile::remove(staleVillages)) {
        Fail(context, QStringLiteral("%1: cannot remove the village file the merge no longer has")
                          .arg(QDir::toNativeSeparators(staleVillages)));
        return ExitFailure;
    }
    // The files are written even when there are conflicts, and the exit status alone tells git the
    // merge needs attention.
    return ReportConflicts(options.name, merged.conflicts, catalog, context);
}

int RunMergeVillages(const QStringList& arguments, ToolContext& context)
{
    MergeOptions options;
    if (const auto done = ParseMerge(QStringLiteral("merge-villages"), VillagesUsage(), QStringLiteral(".mpp"),
                                     arguments, context, options))
        return *done;
    TerrainCatalog catalog;
    if (!LoadCatalog(context, catalog))
        return ExitFailure;
    std::array<VillageList, 3> lists;
    for (std::size_t side = 0; side < 3; ++side) {
        const QString& path = options.files[int(side)];
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            Fail(context, path + QStringLiteral(": ") + file.errorString());
            return ExitFailure;
        }
        // Only the village list of each decoded file is kept.
        lists[side] = DecodeVillageFile(file.readAll(), catalog).villages;
    }
    const MergedVillages merged = MergeVillageLists(lists[0], lists[1], lists[2]);
    DiskFileWriting disk;
    // Unlike a map merge, no size check or SettleOutput comes first, and the village file is
    // written even when it holds no villages.
    if (const auto problem = WriteWhole(disk, {options.output, EncodeVillageFile(merged.villages, catalog)})) {
        Fail(context, QDir::toNativeSeparators(problem->path) + QStringLiteral(": ") + problem->reason);
        return ExitFailure;
    }
    return ReportConflicts(options.name, merged.conflicts, catalog, context);
}

}  // namespace arvenna

/*
 * Prints one map file as text for the "text" subcommand. Options are parsed, the keep choice is
 * read, the catalog is loaded, and the map is loaded, with an interrupted save settled or refused.
 * MapText then renders the grid and, unless --no-villages is given, the villages.
 */
#include "CellText.h"
#include "CommandSupport.h"

#include <QCommandLineParser>

namespace arvenna {

namespace {

QString Usage()
{
    return QStringLiteral("Print a map as text: its size, one line a row of cells, and its villages.\n"
                          "\n"
                          "  %1 text FILE.mp [--no-villages]\n"
                          "\n"
                          "Each cell is two characters: its ground (a capital when forested) and what\n"
                          "lies on it; the legend is printed above the rows. As git's textconv for\n"
                          "maps, with --no-villages: git hands the program the map file alone, and the\n"
                          "village file, a text file, shows its own changes.")
        .arg(ProgramName);
}

}  // namespace

int RunText(const QStringList& arguments, ToolContext& context)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(Usage());
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    const QCommandLineOption noVillages(QStringLiteral("no-villages"),
                                        QStringLiteral("Leave out the villages of the village file beside the map."));
    const QCommandLineOption keep = KeepOption();
    parser.addOptions({help, noVillages, keep});
    parser.addPositionalArgument(QStringLiteral("FILE.mp"), QStringLiteral("The map file to print."));
    // The program name plus " text" goes first, so help and errors name the subcommand.
    if (!parser.parse(QStringList{ProgramName + QStringLiteral(" text")} + arguments))
        return UsageError(context, parser.errorText());
    if (parser.isSet(help)) {
        context.out << parser.helpText() << Qt::flush;
        return ExitClean;
    }
    if (!ReadKeepOption(parser, keep, context))
        return ExitFailure;
    const QStringList files = parser.positionalArguments();
    if (files.size() != 1)
        return UsageError(context, QStringLiteral("text takes one map file"));

    TerrainCatalog catalog;
    if (!LoadCatalog(context, catalog))
        return ExitFailure;
    // context.keep, set from --keep, decides whether an interrupted save of this map is settled or
    // reported as an error.
    const ToolLoadResult loaded = LoadMapForTool(files.front(), catalog, context.keep);
    const ToolMap* map = LoadedMap(context, loaded);
    if (!map)
        return ExitFailure;
    // The third argument is true unless --no-villages is set, so villages are printed by default.
    context.out << MapText(map->grid(), map->villages(), !parser.isSet(noVillages), catalog) << Qt::flush;
    return ExitClean;
}

}  // namespace arvenna

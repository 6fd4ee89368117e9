/*
 * Parses the tool's command line and sends each command to its runner. Six commands with parsers
 * of their own are recognised only as the very first argument and are handed the rest. Info,
 * check, stats and render share the one parser here, which also answers --help and --version. The
 * help text joins the usage, the shared options and the options of each command with its own
 * parser, which it gets by running that command with --help into a string. After parsing, --keep
 * is read into the context, and then each option is checked against the command it belongs to.
 */
#include "Commands.h"

#include "CommandSupport.h"
#include "render/MapImage.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace arvenna {

namespace {

// Each command with its arguments and options on a line of its own, as the
// manual page and the shell completion read them (an option's choices too).
QString Usage()
{
    // The %1 in resize's line is filled with ResizeGroundNames joined by '|', so the listed --fill
    // choices follow the palette order.
    return QStringLiteral(
               "Inspect, check, render, generate, resize, compare and merge Arvenna maps (.mp) without a display.\n"
               "\n"
               "Commands:\n"
               "  info FILE.mp [--format text|json]\n"
               "      Counts the cells of each terrain, the overlays, and the villages and home land of\n"
               "      each tribe.\n"
               "  check FILE.mp|DIR... [--format text|json]\n"
               "      Lists the problems of the maps, and of every map in a folder and below it (checked\n"
               "      on all cores), one a line; exit status 3 when one is an error, 1 when the worst\n"
               "      is a warning.\n"
               "  stats FILE.mp [--format text|json]\n"
               "      The figures of the editor's Statistics: each ground, forests, relief and rivers,\n"
               "      land and water, landmasses and lakes, the villages of each tribe against the\n"
               "      limit, sea lanes and the length of the coast.\n"
               "  render FILE.mp OUT.png|OUT.bmp [--zoom full|half|third|quarter] [--region X,Y,W,H]\n"
               "      Draws the map (or a region of cells) as the editor shows it.\n"
               "  generate OUT.mp --width W --height H [--seed N] [--land PERCENT] [--villages N] [--tribes N] "
               "[--shape continents|pangaea|archipelago] [--symmetry none|mirror|rotate2|rotate4] [--force]\n"
               "      Writes a random map and its village file; without --seed it prints the seed it used.\n"
               "  resize IN.mp OUT.mp --width W --height H [--anchor nw|n|ne|w|c|e|sw|s|se] [--fill %1] [--force]\n"
               "      Writes the map grown or cut to W x H, the anchored side in place; villages off it are removed.\n"
               "  diff A.mp B.mp [--format text|json] [--png OUT.png] [--zoom full|half|third|quarter]\n"
               "      Lists the cells that differ by what differs; exit status 1 when the maps differ.\n"
               "  merge BASE.mp OURS.mp THEIRS.mp [--output OUT.mp] [--name NAME]\n"
               "      Merges two maps made from one (git's merge driver); exit status 1 on conflicts.\n"
               "  merge-villages BASE.mpp OURS.mpp THEIRS.mpp [--output OUT.mpp] [--name NAME]\n"
               "      Merges two village files made from one (git's merge driver for .mpp files).\n"
               "  text FILE.mp [--no-villages]\n"
               "      Prints the map as text, a line a row of cells (git's textconv).\n"
               "\n"
               "Put -- before a file name that begins with a dash: arvenna-map info -- -west.mp\n"
               "\n"
               "A map whose save was stopped part way (FILE.mp.ready-N beside it) is read or written only\n"
               "once --keep newer or --keep older settles it, as the editor's Open asks.\n"
               "\n"
               "Exit status 2 when a file cannot be read or written, or the command line is wrong\n"
               "(diff: also when the maps' sizes differ).")
        .arg(ResizeGroundNames().join(u'|'));
}

using CommandRunner = int (*)(const QStringList&, ToolContext&);

// The options of a command with a parser of its own, as its help lists them
// (without its --help), under a heading of their own.
QString OptionsHelp(const QString& command, CommandRunner run, const ToolContext& context)
{
    // Runs `run` on a context whose out and err both write into `help`, so whatever the command
    // prints for --help is caught and nothing reaches the real streams.
    QString help;
    QTextStream captured(&help);
    // The copy keeps the program folder, but it has no --keep and does not count as a terminal.
    ToolContext own{context.programFolder, captured, captured, false, {}};
    run({QStringLiteral("--help")}, own);
    captured.flush();
    QStringList lines = help.split(u'\n');
    // indexOf gives -1 when there is no "Options:" line. Then first is 0, and the loop's first > 0
    // test stops it at once, leaving only the heading.
    const qsizetype first = lines.indexOf(QStringLiteral("Options:")) + 1;
    QStringList options;
    // The options run until the first empty line after the heading. The -h, --help line is dropped
    // because the main parser's help already lists it.
    for (qsizetype i = first; first > 0 && i < lines.size() && !lines[i].isEmpty(); ++i) {
        if (!lines[i].trimmed().startsWith(QLatin1String("-h, --help")))
            options << lines[i];
    }
    return QStringLiteral("Options of %1:\n").arg(command) + options.join(u'\n') + u'\n';
}

}  // namespace

int RunCommandLine(const QStringList& arguments, ToolContext& context)
{
    // These commands have options of their own, which the parser below would refuse.
    if (!arguments.isEmpty() && arguments.first() == QStringLiteral("generate"))
        return RunGenerate(arguments.mid(1), context);
    if (!arguments.isEmpty() && arguments.first() == QStringLiteral("resize"))
        return RunResize(arguments.mid(1), context);
    if (!arguments.isEmpty() && arguments.first() == QStringLiteral("diff"))
        return RunDiff(arguments.mid(1), context);
    if (!arguments.isEmpty() && arguments.first() == QStringLiteral("merge"))
        return RunMerge(arguments.mid(1), context);
    if (!arguments.isEmpty() && arguments.first() == QStringLiteral("merge-villages"))
        return RunMergeVillages(arguments.mid(1), context);
    if (!arguments.isEmpty() && arguments.first() == QStringLiteral("text"))
        return RunText(arguments.mid(1), context);
    // The parser accepts any of these options with any command, so each one is checked against the
    // command further down.
    QCommandLineParser parser;
    parser.setApplicationDescription(Usage());
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    // Its default "text" makes value() return text when the option is absent, while isSet still
    // tells whether it was written.
    const QCommandLineOption formatOption(QStringLiteral("format"),
                                          QStringLiteral("info, check and stats: text (the default) or json."),
                                          QStringLiteral("text|json"), QStringLiteral("text"));
    const QCommandLineOption jsonOption(QStringLiteral("json"), QStringLiteral("The same as --format json."));
    const QCommandLineOption zoomOption(QStringLiteral("zoom"),
                                        QStringLiteral("render: full, half, third or quarter size (default full)."),
                                        QStringLiteral("level"), QStringLiteral("full"));
    const QCommandLineOption regionOption(QStringLiteral("region"),
                                          QStringLiteral("render: only the cells X,Y (top left), W wide, H high."),
                                          QStringLiteral("X,Y,W,H"));
    const QCommandLineOption keepOption = KeepOption();
    parser.addOptions({formatOption, jsonOption, zoomOption, regionOption, keepOption});
    parser.addPositionalArgument(
        QStringLiteral("command"),
        QStringLiteral("info, check, stats, render, generate, resize, diff, merge, merge-villages or text"));
    parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("the map files, and render's picture file"),
                                 QStringLiteral("FILE..."));

    // QCommandLineParser takes the first entry as the program's name, hence ProgramName in front
    // of the arguments.
    if (!parser.parse(QStringList{ProgramName} + arguments))
        return UsageError(context, parser.errorText());
    if (parser.isSet(helpOption)) {
        // The main help is followed by the options of each command that has its own parser, each
        // under a heading from OptionsHelp.
        context.out << parser.helpText() << '\n'
                    << OptionsHelp(QStringLiteral("generate"), RunGenerate, context) << '\n'
                    << OptionsHelp(QStringLiteral("resize"), RunResize, context) << '\n'
                    << OptionsHelp(QStringLiteral("diff"), RunDiff, context) << '\n'
                    << OptionsHelp(QStringLiteral("merge"), RunMerge, context) << '\n'
                    << OptionsHelp(QStringLiteral("merge-villages"), RunMergeVillages, context) << '\n'
                    << OptionsHelp(QStringLiteral("text"), RunText, context) << Qt::flush;
        return ExitClean;
    }
    if (parser.isSet(versionOption)) {
        context.out << ProgramName << ' ' << QCoreApplication::applicationVersion() << Qt::endl;
        return ExitClean;
    }
    // --keep is read before the command is known, and a bad value has already been reported as a
    // usage error.
    if (!ReadKeepOption(parser, keepOption, context))
        return ExitFailure;

    QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return UsageError(context, QStringLiteral("no command given"));
    const QString command = positional.takeFirst();
    // --zoom and --region count only when written; their defaults do not make them set.
    const bool renderOptions = parser.isSet(zoomOption) || parser.isSet(regionOption);
    if (command == QLatin1String("info") || command == QLatin1String("check") || command == QLatin1String("stats")) {
        if (renderOptions)
            return UsageError(context, QStringLiteral("--zoom and --region belong to render"));
        const QString formatName = parser.value(formatOption);
        if (formatName != QLatin1String("text") && formatName != QLatin1String("json"))
            return UsageError(context, QStringLiteral("--format takes text or json"));
        // The two flags may be given together only when --format says json. --json alone gives
        // Json, --format json alone gives Json, and neither gives Text.
        if (parser.isSet(jsonOption) && parser.isSet(formatOption) && formatName != QLatin1String("json"))
            return UsageError(context, QStringLiteral("--json and --format %1 disagree").arg(formatName));
        const ReportFormat format =
            parser.isSet(jsonOption) || formatName == QLatin1String("json") ? ReportFormat::Json : ReportFormat::Text;
        if (command == QLatin1String("info"))
            return RunInfo(positional, format, context);
        // Any command among these three that is neither info nor check is stats.
        return command == QLatin1String("check") ? RunCheck(positional, format, context)
                                                 : RunStats(positional, format, context);
    }
    // Only the first argument is compared with the six commands that have their own parsers. So
    // one of them written after an option, as in "--keep newer generate", arrives here as a
    // positional word and is reported as unknown.
    if (command != QLatin1String("render"))
        return UsageError(context, QStringLiteral("unknown command '%1'").arg(command));
    // Render takes no report format, not even --format text, the default.
    if (parser.isSet(jsonOption) || parser.isSet(formatOption))
        return UsageError(context, QStringLiteral("--format and --json belong to info, check and stats"));
    if (positional.size() != 2)
        return UsageError(context, QStringLiteral("render takes a map file and a picture file"));

    RenderArguments render;
    render.mapFile = positional[0];
    render.outFile = positional[1];
    // The picture format comes from the output file's name, and only .png or .bmp is accepted.
    const std::optional<ImageFormat> format = ImageFormatOf(render.outFile);
    if (!format)
        return UsageError(context, QStringLiteral("%1: the picture file must end in .png or .bmp").arg(render.outFile));
    render.format = *format;
    // Without --zoom the value is the default "full".
    const std::optional<int> level = ZoomLevelNamed(parser.value(zoomOption));
    if (!level)
        return UsageError(context, QStringLiteral("--zoom takes full, half, third or quarter"));
    render.zoomLevel = *level;
    if (parser.isSet(regionOption)) {
        // ParseRegion gives none for text that is not X,Y,W,H with W and H at least 1.
        render.region = ParseRegion(parser.value(regionOption));
        if (!render.region)
            return UsageError(context, QStringLiteral("--region takes X,Y,W,H in cells, W and H at least 1"));
    }
    return RunRender(render, context);
}

}  // namespace arvenna

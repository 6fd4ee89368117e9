// The map files' header comes before CommandSupport.h, whose LoadedMap()
// would hide their struct of that name.
#include "files/FileWriting.h"
#include "files/MapFiles.h"
#include "files/MapSize.h"
#include "files/VillageFileFormat.h"
#include "generate/Generator.h"
#include "generate/ShapeNames.h"
#include "generate/Symmetry.h"

#include "CommandSupport.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <optional>

namespace arvenna {

namespace {

QString Usage()
{
    // %1 is the program name, %2 the smallest side and %3 the largest cell count, filled in that
    // order by the arg calls.
    return QStringLiteral("Generate a random map and its village file.\n"
                          "\n"
                          "  %1 generate OUT.mp --width W --height H [--seed N] [--land PERCENT] [--villages N]\n"
                          "                     [--tribes N] [--shape continents|pangaea|archipelago]\n"
                          "                     [--symmetry none|mirror|rotate2|rotate4] [--force]\n"
                          "\n"
                          "The map has at least %2 cells each way and at most %3 cells. Without\n"
                          "--seed a random seed is used and printed; the same seed and values make\n"
                          "the same map again. Villages are placed for tribes 1 to N; with a\n"
                          "symmetry each symmetric part gets a tribe of its own when N allows it.\n"
                          "When the land cannot give every tribe a fair start, a warning on stderr\n"
                          "names the tribes that got less. An existing map file or village file is\n"
                          "replaced only with --force.\n"
                          "Put -- before a file name that begins with a dash, after the options:\n"
                          "%1 generate --width 20 --height 20 -- -west.mp")
        .arg(ProgramName)
        .arg(SmallestMapSide)
        .arg(LargestMapCellCount);
}

// A whole number within [least, most] from an option's text.
std::optional<int> Bounded(const QString& text, int least, int most)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    // toInt fails on text that is no whole number or lies outside int. Such text, or a value
    // outside the bounds, gives nothing: with bounds 1 and 8, "0", "9" and "two" all fail.
    if (!ok || value < least || value > most)
        return std::nullopt;
    return value;
}

bool WholeNumber(const QString& text)
{
    bool ok = false;
    // Trims first, so " 12 " counts. The parse is 64-bit, so a number too big for int still counts
    // as a number and is refused later as out of range.
    text.trimmed().toLongLong(&ok);
    return ok;
}

// A number outside its range is a value error; a text that is no number,
// a wrong command line.
int RefusedNumber(ToolContext& context, const QString& text, const QString& message)
{
    // For example, --tribes 40 gives a value error and --tribes many gives a usage error.
    return WholeNumber(text) ? ValueError(context, message) : UsageError(context, message);
}

}  // namespace

int RunGenerate(const QStringList& arguments, ToolContext& context)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(Usage());
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    const QCommandLineOption width(QStringLiteral("width"), QStringLiteral("Columns of the map."), QStringLiteral("W"));
    const QCommandLineOption height(QStringLiteral("height"), QStringLiteral("Rows of the map."), QStringLiteral("H"));
    // The range in the help text is the full unsigned 64-bit range that toULongLong accepts below.
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Seed of the map, 0 to 18446744073709551615."),
                                  QStringLiteral("N"));
    const QCommandLineOption land(QStringLiteral("land"),
                                  QStringLiteral("Percent of the cells that are land, %1 to %2 (default %3).")
                                      .arg(LeastLandPercent)
                                      .arg(MostLandPercent)
                                      .arg(GeneratorSettings{}.landPercent),
                                  QStringLiteral("PERCENT"));
    // The help text shows the limit for the full TribeCount; the check below uses the tribe count
    // actually chosen.
    const QCommandLineOption villages(QStringLiteral("villages"),
                                      QStringLiteral("Villages of each tribe, 0 to %1 for %2 tribes; the tribes "
                                                     "share the map's limit of %3 villages (default %4).")
                                          .arg(MostVillagesPerTribe(TribeCount))
                                          .arg(TribeCount)
                                          .arg(MaxPlacedVillages)
                                          .arg(GeneratorSettings{}.villagesPerTribe),
                                      QStringLiteral("N"));
    const QCommandLineOption tribes(QStringLiteral("tribes"),
                                    QStringLiteral("Villages for tribes 1 to N, 1 to %1 (default %1).").arg(TribeCount),
                                    QStringLiteral("N"));
    const QCommandLineOption shape(
        QStringLiteral("shape"),
        QStringLiteral("A few continents with islands between them, one great landmass, or many islands "
                       "(default continents)."),
        QStringLiteral("continents|pangaea|archipelago"));
    const QCommandLineOption symmetry(
        QStringLiteral("symmetry"),
        QStringLiteral("Mirror the map left to right, or turn it half or a quarter round (a square map), with the "
                       "tribes' homes in each other's places (default none)."),
        QStringLiteral("none|mirror|rotate2|rotate4"));
    const QCommandLineOption force(QStringLiteral("force"),
                                   QStringLiteral("Replace the map file and village file if they exist."));
    const QCommandLineOption keep = KeepOption();
    parser.addOptions({help, width, height, seed, land, villages, tribes, shape, symmetry, force, keep});
    parser.addPositionalArgument(QStringLiteral("OUT.mp"), QStringLiteral("The map file to write."));

    // QCommandLineParser takes the first element as the program name, so "<program> generate" goes
    // before the arguments.
    if (!parser.parse(QStringList{ProgramName + QStringLiteral(" generate")} + arguments))
        return UsageError(context, parser.errorText());
    if (parser.isSet(help)) {
        context.out << parser.helpText() << Qt::flush;
        return ExitClean;
    }
    if (!ReadKeepOption(parser, keep, context))
        return ExitFailure;
    const QStringList files = parser.positionalArguments();
    if (files.size() != 1)
        return UsageError(context, QStringLiteral("generate takes one map file to write"));
    // Both sides are required; every other option falls back to GeneratorSettings' default.
    if (!parser.isSet(width) || !parser.isSet(height))
        return UsageError(context, QStringLiteral("generate needs --width and --height"));

    // Sides that are no number fail here as usage errors. Numbers out of range reach JudgeMapSize
    // below and fail as value errors.
    for (const QCommandLineOption* side : {&width, &height}) {
        const QString text = parser.value(*side);
        if (!WholeNumber(text))
            return UsageError(context, QStringLiteral("--%1 takes a whole number: '%2' is not a whole number")
                                           .arg(side->names().constFirst(), text));
    }
    if (!SettleOutput(context, files.first()))
        return ExitFailure;
    // An existing pair is work someone may want: it is replaced only when
    // asked, and never one made while the command runs (ExistingFiles::Refuse).
    if (!parser.isSet(force)) {
        // The village file that goes with the map is checked too, so neither file of the pair is
        // replaced.
        for (const QString& file : {files.first(), VillageFilePath(files.first())}) {
            // exists() follows a symbolic link and is false for a broken one, so isSymLink also
            // catches a link that points nowhere.
            if (QFileInfo(file).exists() || QFileInfo(file).isSymLink()) {
                Fail(context,
                     QStringLiteral("%1: the file exists; --force replaces it").arg(QDir::toNativeSeparators(file)));
                return ExitFailure;
            }
        }
    }

    GeneratorSettings settings;
    // Kept as texts, so that the whole size is judged at once and a refusal shows the values as
    // they were typed.
    const MapSizeTexts size{parser.value(width), parser.value(height)};
    if (const auto refusal = RefusalOf(JudgeMapSize(size)))
        return ValueError(context, QStringLiteral("%1 x %2 cells: %3").arg(size.width, size.height, refusal->text));
    // Read only after the size has been accepted above.
    const MapSize cells = ReadMapSize(size);
    settings.width = cells.width;
    settings.height = cells.height;
    if (parser.isSet(land)) {
        const std::optional<int> percent = Bounded(parser.value(land), LeastLandPercent, MostLandPercent);
        if (!percent)
            return RefusedNumber(
                context, parser.value(land),
                QStringLiteral("--land takes a percent from %1 to %2").arg(LeastLandPercent).arg(MostLandPercent));
        settings.landPercent = *percent;
    }
    // Tribes are read before villages because the village limit below depends on the tribe count.
    if (parser.isSet(tribes)) {
        const std::optional<int> count = Bounded(parser.value(tribes), 1, TribeCount);
        if (!count)
            return RefusedNumber(context, parser.value(tribes),
                                 QStringLiteral("--tribes takes a number from 1 to %1").arg(TribeCount));
        settings.tribes = TribeSet::First(*count);
    }
    if (parser.isSet(villages)) {
        // Without --tribes this is the default tribe set's count.
        const int tribeCount = settings.tribes.count();
        const std::optional<int> count = Bounded(parser.value(villages), 0, MostVillagesPerTribe(tribeCount));
        if (!count)
            return RefusedNumber(context, parser.value(villages),
                                 QStringLiteral("--villages takes %1").arg(VillagesPerTribeLimitText(tribeCount)));
        settings.villagesPerTribe = *count;
    }
    if (parser.isSet(shape)) {
        const std::optional<MapShape> chosen = ShapeNamed(parser.value(shape));
        if (!chosen)
            return UsageError(context, QStringLiteral("--shape takes continents, pangaea or archipelago"));
        settings.shape = *chosen;
    }
    if (parser.isSet(symmetry)) {
        const std::optional<MapSymmetry> chosen = SymmetryNamed(parser.value(symmetry));
        if (!chosen)
            return UsageError(context, QStringLiteral("--symmetry takes none, mirror, rotate2 or rotate4"));
        // Checked against the width and height already read; the message speaks of rotate4's need
        // for a square map.
        if (!SymmetryFits(*chosen, settings.width, settings.height))
            return UsageError(context, QStringLiteral("--symmetry rotate4 needs a square map: width equal to height"));
        settings.symmetry = *chosen;
    }
    if (parser.isSet(seed)) {
        bool ok = false;
        // Text that is not a whole number, or a value beyond the 64-bit range, leaves ok false.
        settings.seed = parser.value(seed).toULongLong(&ok);
        if (!ok)
            return UsageError(context, QStringLiteral("--seed takes a whole number from 0 to 18446744073709551615"));
    } else {
        // generate() gives 32 bits, so a random seed lies within 0 to 4294967295, inside what
        // --seed accepts. It is printed before anything is made, so it can be given again.
        settings.seed = QRandomGenerator::system()->generate();
        context.out << "seed " << settings.seed << Qt::endl;
    }

    // The catalog is loaded only after every option has been accepted.
    TerrainCatalog catalog;
    if (!LoadCatalog(context, catalog))
        return ExitFailure;
    // The result holds the grid, the villages and the fairness result that the steps below use.
    const GeneratedMap map = GenerateMap(settings);
    DiskFileWriting disk;
    const ExistingFiles existing = parser.isSet(force) ? ExistingFiles::Replace : ExistingFiles::Refuse;
    // Writes the map and its village file in one call; a problem is reported with its path in
    // native separators and the reason.
    if (const auto problem = WriteMapFiles(disk, files.first(), map.grid, &map.villages, catalog, existing)) {
        Fail(context, QDir::toNativeSeparators(problem->path) + QStringLiteral(": ") + problem->reason);
        return ExitFailure;
    }
    // A warning, not a failure: the map is written, and the maker decides.
    if (const QString warning = FairStartWarning(map.fairness, catalog); !warning.isEmpty())
        Fail(context, QStringLiteral("warning: ") + warning);
    return ExitClean;
}

}  // namespace arvenna

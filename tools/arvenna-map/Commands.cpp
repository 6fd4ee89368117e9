#include "Commands.h"

#include "CheckReport.h"
#include "MapCensus.h"
#include "MapImage.h"
#include "ToolMap.h"
#include "core/LoadTerrainCatalog.h"
#include "core/PictureSets.h"
#include "files/MapCheck.h"
#include "view/MapRenderer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace arvenna {

namespace {

const QString ProgramName = QStringLiteral("arvenna-map");
const QString Usage = QStringLiteral(
    "Inspect, check and render Arvenna maps (.mp) without a display.\n"
    "\n"
    "  arvenna-map info FILE.mp [--json]\n"
    "  arvenna-map check FILE.mp... [--json]\n"
    "  arvenna-map render FILE.mp OUT.png|OUT.bmp [--zoom full|half|third|quarter] [--region X,Y,W,H]\n"
    "\n"
    "info counts the cells of each terrain, the overlays and the villages of each tribe.\n"
    "check lists the map's problems, one a line; exit status 1 when a file has one.\n"
    "render draws the map (or a region of cells) as the editor shows it.\n"
    "Exit status 2 when a file cannot be read or written, or the command line is wrong.");

// A progress line appears only once a render has run this long.
constexpr qint64 ProgressDelayMs = 1000;

void Fail(ToolContext& context, const QString& message)
{
    context.err << ProgramName << ": " << message << Qt::endl;
}

int UsageError(ToolContext& context, const QString& message)
{
    Fail(context, message);
    context.err << "Try '" << ProgramName << " --help'." << Qt::endl;
    return ExitFailure;
}

// The report texts of start-up use CR LF between their lines.
QString OneLine(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral(": "));
}

bool LoadCatalog(ToolContext& context, TerrainCatalog& catalog)
{
    if (const auto failure = LoadTerrainCatalog(context.programFolder, catalog)) {
        Fail(context, OneLine(failure->text));
        return false;
    }
    return true;
}

const ToolMap* LoadedMap(ToolContext& context, const ToolLoadResult& loaded)
{
    if (const auto* error = std::get_if<ToolLoadError>(&loaded)) {
        Fail(context, error->file + QStringLiteral(": ") + error->problem);
        return nullptr;
    }
    return &std::get<ToolMap>(loaded);
}

int RunInfo(const QStringList& files, bool json, ToolContext& context)
{
    if (files.size() != 1)
        return UsageError(context, QStringLiteral("info takes one map file"));
    TerrainCatalog catalog;
    if (!LoadCatalog(context, catalog))
        return ExitFailure;
    const ToolLoadResult loaded = LoadMapForTool(files.front(), catalog);
    const ToolMap* map = LoadedMap(context, loaded);
    if (!map)
        return ExitFailure;
    const MapCensus census = TakeCensus(*map);
    if (json)
        context.out << QJsonDocument(CensusJson(files.front(), census, catalog)).toJson(QJsonDocument::Indented);
    else
        context.out << CensusText(files.front(), census, catalog);
    context.out.flush();
    return ExitClean;
}

int RunCheck(const QStringList& files, bool json, ToolContext& context)
{
    if (files.isEmpty())
        return UsageError(context, QStringLiteral("check takes one or more map files"));
    TerrainCatalog catalog;
    if (!LoadCatalog(context, catalog))
        return ExitFailure;
    int status = ExitClean;
    QJsonArray reports;
    for (const QString& file : files) {
        const ToolLoadResult loaded = LoadMapForTool(file, catalog);
        const ToolMap* map = LoadedMap(context, loaded);
        if (!map) {
            const auto& error = std::get<ToolLoadError>(loaded);
            reports.append(UnreadableFileJson(file, error.file + QStringLiteral(": ") + error.problem));
            status = ExitFailure;
            continue;
        }
        const std::vector<MapProblem> problems =
            CheckMap({map->grid, map->villages, map->villageFileFound, map->droppedLines}, catalog);
        if (HasErrors(problems))
            status = std::max<int>(status, ExitProblemsFound);
        if (json) {
            reports.append(CheckedFileJson(file, problems));
        } else {
            for (const MapProblem& problem : problems)
                context.out << ProblemLine(file, problem) << '\n';
        }
    }
    if (json)
        context.out << QJsonDocument(QJsonObject{{QStringLiteral("files"), reports}}).toJson(QJsonDocument::Indented);
    context.out.flush();
    return status;
}

// "X,Y,W,H" in cells.
std::optional<QRect> ParseRegion(const QString& text)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 4)
        return std::nullopt;
    int values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    if (values[0] < 0 || values[1] < 0 || values[2] < 1 || values[3] < 1)
        return std::nullopt;
    return QRect(values[0], values[1], values[2], values[3]);
}

struct RenderArguments {
    QString mapFile;
    QString outFile;
    ImageFormat format = ImageFormat::Png;
    int zoomLevel = 1;
    std::optional<QRect> region;
};

// Shows how far a long render has come, on one line that rewrites itself.
class ProgressLine {
public:
    explicit ProgressLine(ToolContext& context) : context_(context) { clock_.start(); }
    ~ProgressLine()
    {
        if (shown_)
            context_.err << Qt::endl;
    }

    void update(int rowsWritten, int rowsTotal)
    {
        if (!context_.errIsTerminal || clock_.elapsed() < ProgressDelayMs)
            return;
        const int percent = static_cast<int>(100LL * rowsWritten / rowsTotal);
        if (shown_ && percent == percent_)
            return;
        context_.err << '\r' << ProgramName << ": rendering " << percent << '%' << Qt::flush;
        shown_ = true;
        percent_ = percent;
    }

private:
    ToolContext& context_;
    QElapsedTimer clock_;
    bool shown_ = false;
    int percent_ = 0;
};

int RunRender(const RenderArguments& arguments, ToolContext& context)
{
    TerrainCatalog catalog;
    if (!LoadCatalog(context, catalog))
        return ExitFailure;
    const ToolLoadResult loaded = LoadMapForTool(arguments.mapFile, catalog);
    const ToolMap* map = LoadedMap(context, loaded);
    if (!map)
        return ExitFailure;
    const QRect whole(0, 0, map->grid.width(), map->grid.height());
    const QRect cells = arguments.region.value_or(whole);
    if (!whole.contains(cells)) {
        Fail(context, QStringLiteral("%1: the region %2,%3,%4,%5 does not lie inside the %6 x %7 map")
                          .arg(arguments.mapFile)
                          .arg(cells.x())
                          .arg(cells.y())
                          .arg(cells.width())
                          .arg(cells.height())
                          .arg(whole.width())
                          .arg(whole.height()));
        return ExitFailure;
    }
    PictureSets pictures;
    if (const auto failure = LoadPictureSets(context.programFolder, pictures)) {
        Fail(context, failure->path + QStringLiteral(": ") + failure->reason);
        return ExitFailure;
    }

    const double tileSize = TileSizeAtZoom(arguments.zoomLevel);
    const QRect pixels = PixelsOfCells(cells, tileSize);
    std::unique_ptr<ImageRowWriter> writer = MakeImageRowWriter(arguments.format);
    bool written = writer->begin(arguments.outFile, pixels.size());
    if (written) {
        MapRenderer renderer(pictures, catalog.tribes);
        ProgressLine progress(context);
        written = WriteMapImage(map->grid, renderer, cells, tileSize, *writer,
                                [&progress](int done, int total) { progress.update(done, total); })
                  && writer->finish();
    }
    if (!written) {
        const QString reason = writer->errorString();
        writer.reset();
        QFile::remove(arguments.outFile);
        Fail(context, arguments.outFile + QStringLiteral(": ")
                          + (reason.isEmpty() ? QStringLiteral("out of memory") : reason));
        return ExitFailure;
    }
    return ExitClean;
}

}  // namespace

int RunCommandLine(const QStringList& arguments, ToolContext& context)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(Usage);
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption jsonOption(QStringLiteral("json"), QStringLiteral("info and check: write JSON."));
    const QCommandLineOption zoomOption(QStringLiteral("zoom"),
                                        QStringLiteral("render: full, half, third or quarter size (default full)."),
                                        QStringLiteral("level"), QStringLiteral("full"));
    const QCommandLineOption regionOption(QStringLiteral("region"),
                                          QStringLiteral("render: only the cells X,Y (top left), W wide, H high."),
                                          QStringLiteral("X,Y,W,H"));
    parser.addOptions({jsonOption, zoomOption, regionOption});
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("info, check or render"));
    parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("the map files, and render's picture file"),
                                 QStringLiteral("FILE..."));

    if (!parser.parse(QStringList{ProgramName} + arguments))
        return UsageError(context, parser.errorText());
    if (parser.isSet(helpOption)) {
        context.out << parser.helpText() << Qt::flush;
        return ExitClean;
    }
    if (parser.isSet(versionOption)) {
        context.out << ProgramName << ' ' << QCoreApplication::applicationVersion() << Qt::endl;
        return ExitClean;
    }

    QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return UsageError(context, QStringLiteral("no command given"));
    const QString command = positional.takeFirst();
    const bool renderOptions = parser.isSet(zoomOption) || parser.isSet(regionOption);
    if (command == QLatin1String("info") || command == QLatin1String("check")) {
        if (renderOptions)
            return UsageError(context, QStringLiteral("--zoom and --region belong to render"));
        const bool json = parser.isSet(jsonOption);
        return command == QLatin1String("info") ? RunInfo(positional, json, context)
                                                : RunCheck(positional, json, context);
    }
    if (command != QLatin1String("render"))
        return UsageError(context, QStringLiteral("unknown command '%1'").arg(command));
    if (parser.isSet(jsonOption))
        return UsageError(context, QStringLiteral("--json belongs to info and check"));
    if (positional.size() != 2)
        return UsageError(context, QStringLiteral("render takes a map file and a picture file"));

    RenderArguments render;
    render.mapFile = positional[0];
    render.outFile = positional[1];
    const std::optional<ImageFormat> format = ImageFormatOf(render.outFile);
    if (!format)
        return UsageError(context, QStringLiteral("%1: the picture file must end in .png or .bmp").arg(render.outFile));
    render.format = *format;
    const std::optional<int> level = ZoomLevelNamed(parser.value(zoomOption));
    if (!level)
        return UsageError(context, QStringLiteral("--zoom takes full, half, third or quarter"));
    render.zoomLevel = *level;
    if (parser.isSet(regionOption)) {
        render.region = ParseRegion(parser.value(regionOption));
        if (!render.region)
            return UsageError(context, QStringLiteral("--region takes X,Y,W,H in cells, W and H at least 1"));
    }
    return RunRender(render, context);
}

}  // namespace arvenna

/*
 * Carries out the info and check commands. RunInfo hands one map through RunOnOneMap to a callback
 * that prints the map's census as text or as indented JSON. RunCheck loads the terrain catalog,
 * replaces each folder with the maps below it, checks every file on several threads, and prints
 * each problem as a line or gathers all files into one JSON object under "files". Its exit status
 * comes from the most severe problem found, unless a file could not be read or a folder held no
 * maps, which gives ExitFailure.
 */
#include "CheckReport.h"
#include "CommandSupport.h"
#include "MapCensus.h"
#include "MapFolderCheck.h"
#include "files/MapCheck.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QThread>

#include <algorithm>
#include <optional>

namespace arvenna {

int RunInfo(const QStringList& files, ReportFormat format, ToolContext& context)
{
    return RunOnOneMap(files, QStringLiteral("info"), context,
                       [&](const QString& file, const ToolMap& map, const TerrainCatalog& catalog) {
                           const MapCensus census = TakeCensus(map);
                           if (format == ReportFormat::Json)
                               context.out << QJsonDocument(CensusJson(file, census, catalog))
                                                  .toJson(QJsonDocument::Indented);
                           else
                               context.out << CensusText(file, census, catalog);
                       });
}

namespace {

// The paths given, each folder in its place replaced by the maps below it;
// a folder without maps is said and counts as a file that could not be read.
QStringList FilesToCheck(const QStringList& paths, ToolContext& context, bool& failed)
{
    QStringList files;
    for (const QString& path : paths) {
        if (!QFileInfo(path).isDir()) {
            // A path that is not a folder, even one that does not exist, is passed on as a file,
            // and reading it later reports the problem.
            files << path;
            continue;
        }
        const QStringList below = MapsBelow(path);
        if (below.isEmpty()) {
            Fail(context, QStringLiteral("%1: no map files (.mp) in this folder or below it").arg(path));
            failed = true;
        }
        // An empty folder adds nothing here, so the other paths are still checked.
        files << below;
    }
    return files;
}

// An empty optional means no file had any problem, which gives ExitClean; an error outranks a
// warning.
int StatusOf(std::optional<ProblemSeverity> worst)
{
    if (worst == ProblemSeverity::Error)
        return ExitErrorsFound;
    return worst == ProblemSeverity::Warning ? ExitWarningsFound : ExitClean;
}

}  // namespace

int RunCheck(const QStringList& paths, ReportFormat format, ToolContext& context)
{
    if (paths.isEmpty())
        return UsageError(context, QStringLiteral("check takes one or more map files or folders"));
    TerrainCatalog catalog;
    if (!LoadCatalog(context, catalog))
        return ExitFailure;
    bool failed = false;
    const QStringList files = FilesToCheck(paths, context, failed);
    // At least one thread is used even when idealThreadCount reports 0 or less; the results come
    // back in file order, so the output follows the order of the paths.
    const std::vector<CheckedFile> checked = CheckFiles(files, catalog, std::max(1, QThread::idealThreadCount()), context.keep);

    std::optional<ProblemSeverity> worst;
    QJsonArray reports;
    for (const CheckedFile& file : checked) {
        // An unreadable file is reported on the error stream in both formats and still gets its
        // own entry in the JSON array.
        if (file.unreadable) {
            Fail(context, *file.unreadable);
            reports.append(UnreadableFileJson(file.file, *file.unreadable));
            failed = true;
            continue;
        }
        const std::optional<ProblemSeverity> found = WorstSeverity(file.problems);
        // A smaller ProblemSeverity counts as more severe here, so the smallest value seen across
        // all files is kept.
        if (found && (!worst || *found < *worst))
            worst = found;
        if (format == ReportFormat::Json) {
            reports.append(CheckedFileJson(file.file, file.problems));
        } else {
            for (const MapProblem& problem : file.problems)
                context.out << ProblemLine(file.file, problem) << '\n';
        }
    }
    // JSON is written once after every file, so a text run prints line by line while a JSON run
    // prints a single document.
    if (format == ReportFormat::Json)
        context.out << QJsonDocument(QJsonObject{{QStringLiteral("files"), reports}}).toJson(QJsonDocument::Indented);
    context.out.flush();
    // A file that could not be checked leaves the outcome unknown.
    return failed ? ExitFailure : StatusOf(worst);
}

}  // namespace arvenna

#include "CheckReport.h"
#include "CommandSupport.h"
#include "MapCensus.h"
#include "files/MapCheck.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace arvenna {

int RunInfo(const QStringList& files, bool json, ToolContext& context)
{
    if (files.size() != 1)
        return UsageError(context, QStringLiteral("info takes one map file"));
    TerrainCatalog catalog;
    if (!LoadCatalog(context, catalog))
        return ExitFailure;
    const ToolLoadResult loaded = LoadMapForTool(files.front(), catalog, context.keep);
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
        const ToolLoadResult loaded = LoadMapForTool(file, catalog, context.keep);
        const ToolMap* map = LoadedMap(context, loaded);
        if (!map) {
            const auto& error = std::get<ToolLoadError>(loaded);
            reports.append(UnreadableFileJson(file, error.file + QStringLiteral(": ") + error.problem));
            status = ExitFailure;
            continue;
        }
        const std::vector<MapProblem> problems =
            CheckMap({map->grid(), map->villages(), map->villageFileFound, map->droppedLines}, catalog);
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

}  // namespace arvenna

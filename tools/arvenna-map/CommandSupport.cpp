#include "CommandSupport.h"

#include "core/LoadTerrainCatalog.h"

namespace arvenna {

namespace {

// The report texts of start-up use CR LF between their lines.
QString OneLine(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral(": "));
}

}  // namespace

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

}  // namespace arvenna

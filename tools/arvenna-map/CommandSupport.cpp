/*
 * Helpers the commands share for reporting on stderr, reading --keep, loading the terrain catalog
 * and loading or settling a map. Every failure goes through Fail, which puts the program's name in
 * front. UsageError and ValueError also return the exit status. RunOnOneMap joins these steps in
 * the order they depend on: the argument count, then the catalog, then the map loaded with that
 * catalog and context.keep.
 */
#include "CommandSupport.h"

#include "core/LoadTerrainCatalog.h"

#include <QStringDecoder>

namespace arvenna {

namespace {

// The report texts of start-up use CR LF between their lines.
QString OneLine(QString text)
{
    // Example: "a\r\nb" becomes "a: b".
    return text.replace(QStringLiteral("\r\n"), QStringLiteral(": "));
}

}  // namespace

std::optional<QString> ArgumentNotUtf8(const QList<QByteArray>& arguments)
{
    for (const QByteArray& argument : arguments) {
        // A fresh decoder for each argument, so an error in one argument does not carry into the
        // next.
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString decoded = utf8.decode(argument);
        if (!utf8.hasError())
            continue;
        QString shown;
        for (const char byte : argument) {
            const auto value = static_cast<unsigned char>(byte);
            // ASCII bytes stay as they are. Each byte from 0x80 up becomes \x and two upper-case
            // hex digits, so 0xE9 is written \xE9.
            shown +=
                value < 0x80 ? QString(QChar(value)) : QStringLiteral("\\x") + QString::number(value, 16).toUpper();
        }
        return shown;
    }
    return std::nullopt;
}

void Fail(ToolContext& context, const QString& message)
{
    // Qt::endl also flushes, so the message shows at once.
    context.err << ProgramName << ": " << message << Qt::endl;
}

int UsageError(ToolContext& context, const QString& message)
{
    Fail(context, message);
    context.err << "Try '" << ProgramName << " --help'." << Qt::endl;
    return ExitFailure;
}

int ValueError(ToolContext& context, const QString& message)
{
    Fail(context, message);
    return ExitFailure;
}

bool LoadCatalog(ToolContext& context, TerrainCatalog& catalog)
{
    // LoadTerrainCatalog gives back a failure when it fails and nothing on success.
    if (const auto failure = LoadTerrainCatalog(context.programFolder, catalog)) {
        Fail(context, OneLine(failure->text));
        return false;
    }
    return true;
}

QCommandLineOption KeepOption()
{
    return QCommandLineOption(QStringLiteral("keep"),
                              QStringLiteral("A map whose save was stopped part way (a FILE.mp.ready-N beside it): "
                                             "newer finishes that save, older puts back the pair from before it. "
                                             "Without it such a map is refused."),
                              QStringLiteral("newer|older"));
}

bool ReadKeepOption(const QCommandLineParser& parser, const QCommandLineOption& keep, ToolContext& context)
{
    // Without --keep, context.keep is left as it was.
    if (!parser.isSet(keep))
        return true;
    const QString value = parser.value(keep);
    if (value == QLatin1String("newer"))
        context.keep = KeptPair::Newer;
    else if (value == QLatin1String("older"))
        context.keep = KeptPair::Older;
    else {
        // The usage error's status is dropped here; callers turn false into ExitFailure.
        UsageError(context, QStringLiteral("--keep takes newer or older"));
        return false;
    }
    return true;
}

bool SettleOutput(ToolContext& context, const QString& path)
{
    if (const std::optional<ToolLoadError> refused = SettleInterruptedSave(path, context.keep)) {
        Fail(context, refused->file + QStringLiteral(": ") + refused->problem);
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
    // The pointer points into `loaded`, so it is valid only while the caller keeps that result
    // alive.
    return &std::get<ToolMap>(loaded);
}

int RunOnOneMap(const QStringList& files, const QString& command, ToolContext& context,
                const std::function<void(const QString& file, const ToolMap& map, const TerrainCatalog& catalog)>& report)
{
    if (files.size() != 1)
        return UsageError(context, QStringLiteral("%1 takes one map file").arg(command));
    // The catalog comes first, since the map is loaded against it.
    TerrainCatalog catalog;
    if (!LoadCatalog(context, catalog))
        return ExitFailure;
    const ToolLoadResult loaded = LoadMapForTool(files.front(), catalog, context.keep);
    const ToolMap* map = LoadedMap(context, loaded);
    if (!map)
        return ExitFailure;
    report(files.front(), *map, catalog);
    // Flushed before returning, so the report is out before the exit status.
    context.out.flush();
    return ExitClean;
}

}  // namespace arvenna

#include "CommandSupport.h"

#include "core/LoadTerrainCatalog.h"

#include <QStringDecoder>

namespace arvenna {

namespace {

// The report texts of start-up use CR LF between their lines.
QString OneLine(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral(": "));
}

}  // namespace

std::optional<QString> ArgumentNotUtf8(const QList<QByteArray>& arguments)
{
    for (const QByteArray& argument : arguments) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString decoded = utf8.decode(argument);
        if (!utf8.hasError())
            continue;
        QString shown;
        for (const char byte : argument) {
            const auto value = static_cast<unsigned char>(byte);
            shown +=
                value < 0x80 ? QString(QChar(value)) : QStringLiteral("\\x") + QString::number(value, 16).toUpper();
        }
        return shown;
    }
    return std::nullopt;
}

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

int ValueError(ToolContext& context, const QString& message)
{
    Fail(context, message);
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

#include "LoadTerrainCatalog.h"

#include "PictureSets.h"
#include "TerrainCatalogFile.h"
#include "TextCodec.h"

#include <QFile>

namespace arvenna {

namespace {

StartupFailure MissingPicture(const QString& path, const QString& reason)
{
    return {CatalogErrorTitle, QStringLiteral("The picture %1 named in kelvor.txt could not be loaded.\r\n%2")
                                   .arg(path, reason)};
}

}  // namespace

std::optional<StartupFailure> LoadTerrainCatalog(const QString& appPath, TerrainCatalog& catalog)
{
    const QString path = appPath + ConfigurationFileName;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return StartupFailure{CatalogErrorTitle, QStringLiteral("The configuration file %1 could not be read.\r\n%2")
                                                     .arg(path, file.errorString())};
    }
    const CatalogParseResult parsed = ParseTerrainCatalog(SplitLines(DecodeText(file.readAll())));
    if (const auto* error = std::get_if<CatalogError>(&parsed))
        return StartupFailure{CatalogErrorTitle, CatalogErrorText(*error)};

    const auto& text = std::get<TerrainCatalogText>(parsed);
    catalog.terrainNames = text.terrainNames;
    catalog.forestNames = text.forestNames;
    for (int t = 1; t <= TribeCount; ++t) {
        Tribe& tribe = catalog.tribes[t];
        if (!text.tribes[t])
            continue;
        tribe.name = text.tribes[t]->name;
        const QString base = appPath + text.tribes[t]->pictureBase;
        QString reason;
        std::optional<QImage> picture = LoadPicture(base + QStringLiteral(".gif"), &reason);
        if (!picture)
            return MissingPicture(base + QStringLiteral(".gif"), reason);
        std::optional<QImage> pattern = LoadPicture(base + QStringLiteral("pattern.gif"), &reason);
        if (!pattern)
            return MissingPicture(base + QStringLiteral("pattern.gif"), reason);
        tribe.picture = *picture;
        tribe.pattern = *pattern;
    }
    return std::nullopt;
}

}  // namespace arvenna

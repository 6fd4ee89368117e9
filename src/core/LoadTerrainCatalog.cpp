/*
 * Reads the configuration file, parses it and loads each tribe's picture and pattern as the parser
 * reaches that tribe's entry. Only after the parse succeeds are the names and pictures copied into
 * the catalog and the tribe colours worked out from them, so any failure leaves the catalog
 * unchanged. A failure comes back as a title and text for the start-up message box. Tribes the
 * file does not name keep what the catalog already held for them.
 */
#include "LoadTerrainCatalog.h"

#include "PictureSets.h"
#include "TerrainCatalogFile.h"
#include "TextCodec.h"
#include "TribeColours.h"

#include <QCoreApplication>
#include <QFile>

#include <array>

namespace arvenna {

namespace {

// The message for a picture that would not load, naming its path and the loader's reason.
QString MissingPicture(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("LoadTerrainCatalog",
                                       "The picture %1 named in kelvor.txt could not be loaded.\r\n%2")
        .arg(path, reason);
}

// A tribe's two pictures, held aside until the whole file has parsed.
struct TribePictures {
    QImage picture;
    QImage pattern;
};

}  // namespace

std::optional<StartupFailure> LoadTerrainCatalog(const QString& appPath, TerrainCatalog& catalog)
{
    const QString path = appPath + ConfigurationFileName;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return StartupFailure{
            CatalogErrorTitle(),
            QCoreApplication::translate("LoadTerrainCatalog", "The configuration file %1 could not be read.\r\n%2")
                .arg(path, file.errorString())};
    }
    // Pictures load as their entry is read, so the first error in the file is
    // the one reported, and an entry that a later section replaces is checked too.
    std::array<TribePictures, TribeCount + 1> pictures;
    // Called by the parser for each tribe entry: nullopt means both pictures loaded, a message is
    // the failure for that entry.
    auto loadPictures = [&](int tribe, const TerrainCatalogText::TribeLine& entry) -> std::optional<QString> {
        const QString base = appPath + entry.pictureBase;
        QString reason;
        std::optional<QImage> picture = LoadPicture(base + QStringLiteral(".gif"), &reason);
        if (!picture)
            return MissingPicture(base + QStringLiteral(".gif"), reason);
        // The pattern's name is the base followed by "pattern.gif": a base ending in "tribe" gives
        // "tribe.gif" and "tribepattern.gif".
        std::optional<QImage> pattern = LoadPicture(base + QStringLiteral("pattern.gif"), &reason);
        if (!pattern)
            return MissingPicture(base + QStringLiteral("pattern.gif"), reason);
        // Stored only when both loaded; a later entry for the same tribe overwrites this one.
        pictures[tribe] = {*picture, *pattern};
        return std::nullopt;
    };
    const CatalogParseResult parsed =
        ParseTerrainCatalog(SplitLines(DecodeConfigurationText(file.readAll())), loadPictures);
    if (const auto* error = std::get_if<CatalogError>(&parsed))
        return StartupFailure{CatalogErrorTitle(), CatalogErrorText(*error)};

    const auto& text = std::get<TerrainCatalogText>(parsed);
    catalog.terrainNames = text.terrainNames;
    catalog.forestNames = text.forestNames;
    for (int t = 1; t <= TribeCount; ++t) {
        if (!text.tribes[t])
            continue;
        Tribe& tribe = catalog.tribes[t];
        tribe.name = text.tribes[t]->name;
        tribe.picture = pictures[t].picture;
        tribe.pattern = pictures[t].pattern;
    }
    // Worked out once every tribe's picture and pattern are in place.
    catalog.tribeColours = TribeColours(catalog.tribes);
    return std::nullopt;
}

}  // namespace arvenna

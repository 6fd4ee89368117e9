#pragma once

#include "PaletteEntry.h"
#include "Tile.h"
#include "VillageList.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <variant>

namespace arvenna {

inline const QString ConfigurationFileName = QStringLiteral("kelvor.txt");

// What the configuration file says.
struct TerrainCatalogText {
    struct TribeLine {
        QString name;
        QString pictureBase;  // pictures are pictureBase + ".gif" and + "pattern.gif"
    };
    std::array<QString, PaletteEntryCount> terrainNames;
    std::array<QString, LandTerrainCount> forestNames;
    std::array<std::optional<TribeLine>, TribeCount + 1> tribes;  // by tribe number 1..8
};

struct CatalogError {
    enum class Kind {
        MissingComma,              // a tribe line without ","
        UnfinishedSection,         // the file ended while a section expected more entries
        TribeNameOutsideCodePage,  // the village file could not store the tribe's name
        TribeEntryRefused,         // the reader of tribe entries refused one (say, its picture is missing)
    };
    Kind kind;
    int lineNumber = 0;  // counting every line read, from 1
    QString rawLine;     // the offending line as read, comment included
    QString section;     // e.g. "@INDIANS"
    QString detail;      // what was wrong with the entry, for the kinds that say more
};

using CatalogParseResult = std::variant<TerrainCatalogText, CatalogError>;

// Called for each tribe entry as it is read, so that its pictures load in
// file order; a text it returns refuses the entry with that explanation.
using TribeEntryReader = std::function<std::optional<QString>(int tribe, const TerrainCatalogText::TribeLine&)>;

// Reads the configuration file's lines. Comments start at ";", blanks around
// a line's text are dropped, empty lines are skipped inside sections. The
// first error in file order ends the reading.
CatalogParseResult ParseTerrainCatalog(const QStringList& lines, const TribeEntryReader& readTribe = {});

// The text of the message box for a catalog error, lines joined by CR LF.
QString CatalogErrorText(const CatalogError& error);
QString CatalogErrorTitle();

}  // namespace arvenna

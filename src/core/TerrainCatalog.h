#pragma once

#include "PaletteEntry.h"
#include "Tile.h"
#include "VillageList.h"

#include <QCoreApplication>
#include <QImage>
#include <QRgb>
#include <QString>

#include <array>

namespace arvenna {

struct Tribe {
    QImage picture;  // null while the configuration file names no tribe here
    QImage pattern;  // the mask drawn before the picture
    QString name;
};

// The tribe table, by tribe number 1..8; entry 0 stands for "no village".
using TribeTable = std::array<Tribe, TribeCount + 1>;

// The colour of each tribe, by tribe number (entry 0 unused): the one table
// that every place drawing a tribe in a single colour reads (the tribe
// chooser, the overview, the previews and lists of the Map menu's dialogs),
// so that a tribe looks the same everywhere. Made from the tribes' village
// pictures (TribeColours); grey for a tribe without one.
using TribeColourTable = std::array<QRgb, TribeCount + 1>;
constexpr QRgb NoTribeColour = 0xff808080u;
constexpr TribeColourTable GreyTribeColours()
{
    TribeColourTable colours{};
    for (QRgb& colour : colours)
        colour = NoTribeColour;
    return colours;
}

// Display names and tribes from the configuration file. The editor has no
// built-in names: what the file does not give stays empty.
struct TerrainCatalog {
    std::array<QString, PaletteEntryCount> terrainNames;  // by palette entry
    std::array<QString, LandTerrainCount> forestNames;    // by land terrain
    // The tribe table, by tribe number 1..8; entry 0 stands for "no village"
    // and stays empty, so that tribes[tile.tribe] needs no arithmetic.
    TribeTable tribes;
    TribeColourTable tribeColours = GreyTribeColours();
};

// The configuration file's name of a palette entry; empty where it gives none.
inline const QString& EntryName(const TerrainCatalog& names, PaletteEntry entry)
{
    return names.terrainNames[EntryIndex(entry)];
}

// The tribe's name from the configuration file, or "tribe N" where it gives
// none, so that a report names every tribe.
inline QString TribeNameOrNumber(const TerrainCatalog& names, int tribe)
{
    const QString& name = names.tribes[tribe].name;
    return name.isEmpty() ? QCoreApplication::translate("TerrainCatalog", "tribe %1").arg(tribe) : name;
}

}  // namespace arvenna

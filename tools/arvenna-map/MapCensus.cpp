/*
 * Counts a map's cells by ground and overlay, its villages by tribe, and each tribe's home land,
 * then writes that census as lines of text or as one JSON object. TakeCensus walks the grid once
 * and the village list once, and HomeLandsNearestVillages supplies the home land. The formatting
 * helpers turn each array of counts into name and count pairs taken from the terrain catalog. When
 * the catalog leaves a name empty, they fall back to a plain label. In JSON, pairs that share a
 * name are summed under one key, while the text lists every pair.
 */
#include "MapCensus.h"

#include "core/PaletteEntry.h"

#include <QJsonValue>

#include <utility>
#include <vector>

namespace arvenna {

namespace {

// Names as pairs in table order; a name the configuration file leaves empty
// becomes a plain one so that every count stays visible.
using NamedCounts = std::vector<std::pair<QString, long long>>;

QString NameOr(const QString& name, const QString& fallback)
{
    return name.isEmpty() ? fallback : name;
}

// Slots below LandTerrainCount hold land terrains and the rest hold special ones, as TakeCensus
// fills them. terrainNames is read with the same index, so it needs an entry for every slot. For
// example, slot 3 with an empty name is listed as "terrain 3".
NamedCounts GroundCounts(const MapCensus& census, const TerrainCatalog& names)
{
    NamedCounts counts;
    for (int ground = 0; ground < int(census.grounds.size()); ++ground)
        counts.emplace_back(NameOr(names.terrainNames[ground], QStringLiteral("terrain %1").arg(ground)),
                            census.grounds[ground]);
    return counts;
}

NamedCounts VillageCounts(const MapCensus& census, const TerrainCatalog& names)
{
    NamedCounts counts;
    // Index 0 of villages is never filled, because tribes run from 1 to TribeCount.
    for (int tribe = 1; tribe <= TribeCount; ++tribe)
        counts.emplace_back(TribeNameOrNumber(names, tribe), census.villages[tribe]);
    return counts;
}

// Tribe name to {"land", "villageGround"}; names that repeat add up.
QJsonObject HomeLandJson(const MapCensus& census, const TerrainCatalog& names)
{
    QJsonObject object;
    for (int tribe = 1; tribe <= TribeCount; ++tribe) {
        const QString name = TribeNameOrNumber(names, tribe);
        // The first time a name is seen, known is empty and toInteger gives 0, so that tribe's
        // counts are stored unchanged; a later tribe with the same name adds its counts to them.
        const QJsonObject known = object.value(name).toObject();
        object[name] = QJsonObject{
            {QStringLiteral("land"), known.value(QStringLiteral("land")).toInteger() + census.homeLand[tribe].land},
            {QStringLiteral("villageGround"),
             known.value(QStringLiteral("villageGround")).toInteger() + census.homeLand[tribe].villageGround},
        };
    }
    return object;
}

// Each overlay falls back to a fixed English label when the catalog gives no name for its palette
// entry.
NamedCounts OverlayCounts(const MapCensus& census, const TerrainCatalog& names)
{
    return {
        {NameOr(EntryName(names, PaletteEntry::Forest), QStringLiteral("Forest")), census.forests},
        {NameOr(EntryName(names, PaletteEntry::Hills), QStringLiteral("Hills")), census.hills},
        {NameOr(EntryName(names, PaletteEntry::Mountains), QStringLiteral("Mountains")), census.mountains},
        {NameOr(EntryName(names, PaletteEntry::MinorRiver), QStringLiteral("Minor River")), census.minorRivers},
        {NameOr(EntryName(names, PaletteEntry::MajorRiver), QStringLiteral("Major River")), census.majorRivers},
    };
}

// Names may repeat in the configuration file: their counts add up.
QJsonObject JsonOf(const NamedCounts& counts)
{
    QJsonObject object;
    for (const auto& [name, count] : counts)
        object[name] = object.value(name).toInteger() + count;
    return object;
}

void AppendLines(QString& text, const NamedCounts& counts)
{
    for (const auto& [name, count] : counts)
        text += QStringLiteral("  %1: %2\n").arg(name).arg(count);
}

}  // namespace

MapCensus TakeCensus(const ToolMap& map)
{
    MapCensus census;
    census.width = map.grid().width();
    census.height = map.grid().height();
    for (const Tile& t : map.grid().cells()) {
        if (IsLand(t)) {
            // For land, only the low three bits of terrain pick the slot, so it falls in 0..7. A
            // forested cell counts both under its ground and as a forest.
            ++census.grounds[t.terrain & 7];
            census.forests += t.kind == ForestedLand;
        } else if (IsUndrawable(t)) {
            ++census.undrawable;
        } else {
            // Special terrain t goes to slot LandTerrainCount + t, so t must stay below
            // SpecialTerrainCount. Undrawable special cells are counted apart and never reach
            // grounds.
            ++census.grounds[LandTerrainCount + t.terrain];
        }
        // The major flag splits hills from mountains and minor rivers from major ones. These
        // overlays are counted for every cell, land or not, and a cell with both hills and a river
        // counts in both.
        census.hills += t.hills && !t.major;
        census.mountains += t.hills && t.major;
        census.minorRivers += t.river && !t.major;
        census.majorRivers += t.river && t.major;
    }
    for (const Village& village : map.villages()) {
        // A village whose tribe lies outside 1..TribeCount is skipped, so the tribe totals can add
        // up to less than the number of village entries.
        if (village.tribe >= 1 && village.tribe <= TribeCount)
            ++census.villages[village.tribe];
    }
    census.homeLand = HomeLandsNearestVillages(map.grid());
    return census;
}

QString CensusText(const QString& file, const MapCensus& census, const TerrainCatalog& names)
{
    QString text = QStringLiteral("%1: %2 x %3 cells\ncells:\n").arg(file).arg(census.width).arg(census.height);
    AppendLines(text, GroundCounts(census, names));
    // The text shows undrawable cells only when there are some, while the JSON always carries the
    // field.
    if (census.undrawable > 0)
        text += QStringLiteral("  undrawable: %1\n").arg(census.undrawable);
    text += QStringLiteral("overlays:\n");
    AppendLines(text, OverlayCounts(census, names));
    text += QStringLiteral("villages:\n");
    AppendLines(text, VillageCounts(census, names));
    text += QStringLiteral("home land (the land nearest each tribe's villages):\n");
    for (int tribe = 1; tribe <= TribeCount; ++tribe) {
        text += QStringLiteral("  %1: %2 cells of land, %3 of village ground\n")
                    .arg(TribeNameOrNumber(names, tribe))
                    .arg(census.homeLand[tribe].land)
                    .arg(census.homeLand[tribe].villageGround);
    }
    return text;
}

QJsonObject CensusJson(const QString& file, const MapCensus& census, const TerrainCatalog& names)
{
    return QJsonObject{
        {QStringLiteral("file"), file},
        {QStringLiteral("width"), census.width},
        {QStringLiteral("height"), census.height},
        {QStringLiteral("cells"), JsonOf(GroundCounts(census, names))},
        {QStringLiteral("undrawable"), census.undrawable},
        {QStringLiteral("forests"), census.forests},
        {QStringLiteral("hills"), census.hills},
        {QStringLiteral("mountains"), census.mountains},
        {QStringLiteral("minorRivers"), census.minorRivers},
        {QStringLiteral("majorRivers"), census.majorRivers},
        {QStringLiteral("villages"), JsonOf(VillageCounts(census, names))},
        {QStringLiteral("homeLand"), HomeLandJson(census, names)},
    };
}

}  // namespace arvenna

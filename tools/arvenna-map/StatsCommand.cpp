/*
 * Computes a map's figures with CountMap and prints them either as text lines or as an indented
 * JSON object. RunOnOneMap hands the file name, the loaded map and the catalog to the lambda in
 * RunStats. The Overlays table drives the overlay lines of both formats through member pointers
 * into MapStatistics. Grounds, land, water and sea lanes are shares of all cells, while overlays
 * are shares of the land.
 */
#include "CommandSupport.h"

#include "analysis/MapStatistics.h"
#include "core/PaletteEntry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <cmath>

namespace arvenna {

namespace {

// A name the configuration file leaves empty becomes a plain one, so that
// every figure stays visible.
QString NameOf(const TerrainCatalog& names, PaletteEntry entry, const QString& plain)
{
    // An entry with an empty name falls back to `plain`, so the text report never shows a blank
    // label.
    const QString& name = EntryName(names, entry);
    return name.isEmpty() ? plain : name;
}

// `key` names the JSON field, `entry` looks up the catalog's name, `plain` is the text fallback,
// and `count` is a pointer to the member of MapStatistics that is read with figures.*count.
struct Overlay {
    const char* key;
    PaletteEntry entry;
    const char* plain;
    long long MapStatistics::*count;
};
// This order sets the order of the overlay lines in the text report; in JSON the keys are kept
// sorted by QJsonObject.
constexpr Overlay Overlays[] = {
    {"forests", PaletteEntry::Forest, "Forest", &MapStatistics::forests},
    {"hills", PaletteEntry::Hills, "Hills", &MapStatistics::hills},
    {"mountains", PaletteEntry::Mountains, "Mountains", &MapStatistics::mountains},
    {"minorRivers", PaletteEntry::MinorRiver, "Minor River", &MapStatistics::minorRivers},
    {"majorRivers", PaletteEntry::MajorRiver, "Major River", &MapStatistics::majorRivers},
};

// A share in percent, to two places in JSON and one in text.
double Rounded(double percent)
{
    // Rounds to two decimals, for example 12.3456 → 1234.56 → 1235 → 12.35.
    return std::round(percent * 100.0) / 100.0;
}

// The count followed by Percent's result, fixed to one decimal; a share of 25 prints as "250
// (25.0%)" for a count of 250.
QString CountAndShare(long long count, long long whole)
{
    return QStringLiteral("%1 (%2%)").arg(count).arg(Percent(count, whole), 0, 'f', 1);
}

// The share is rounded to two places; overlays pass "shareOfLand" because their whole is the land
// count, not all cells.
QJsonObject CountAndShareJson(long long count, long long whole, const char* shareKey = "share")
{
    return QJsonObject{{QStringLiteral("count"), count}, {QLatin1String(shareKey), Rounded(Percent(count, whole))}};
}

// Every palette index in figures.grounds gets a line, and unnamed grounds show as "terrain N". The
// undrawable line appears only when that count is above zero, and the largest landmasses only when
// the list is non-empty. Tribes 1 to TribeCount are listed, with tribe 0 left out.
QString StatsText(const QString& file, const MapStatistics& figures, const TerrainCatalog& names)
{
    QString text = QStringLiteral("%1: %2 x %3 cells\n").arg(file).arg(figures.width).arg(figures.height);
    text += QStringLiteral("grounds (share of the map):\n");
    for (int ground = 0; ground < int(figures.grounds.size()); ++ground) {
        text += QStringLiteral("  %1: %2\n")
                    .arg(NameOf(names, EntryAt(ground), QStringLiteral("terrain %1").arg(ground)),
                         CountAndShare(figures.grounds[ground], figures.cells));
    }
    if (figures.undrawable > 0)
        text += QStringLiteral("  undrawable: %1\n").arg(CountAndShare(figures.undrawable, figures.cells));
    text += QStringLiteral("overlays (share of the land):\n");
    for (const Overlay& overlay : Overlays) {
        text += QStringLiteral("  %1: %2\n")
                    .arg(NameOf(names, overlay.entry, QLatin1String(overlay.plain)),
                         CountAndShare(figures.*overlay.count, figures.land));
    }
    text += QStringLiteral("land: %1\n").arg(CountAndShare(figures.land, figures.cells));
    text += QStringLiteral("water: %1\n").arg(CountAndShare(figures.water, figures.cells));
    text += QStringLiteral("sea lanes: %1\n").arg(CountAndShare(figures.seaLanes, figures.cells));
    text += QStringLiteral("coast length: %1 cell sides\n").arg(figures.coastLength);
    QStringList largest;
    for (const int cells : figures.largestLandmasses)
        largest << QString::number(cells);
    text += QStringLiteral("landmasses: %1").arg(figures.landmasses);
    if (!largest.isEmpty())
        text += QStringLiteral(" (largest: %1 cells)").arg(largest.join(QStringLiteral(", ")));
    text += QStringLiteral("\nlakes: %1\n").arg(figures.lakes);
    text += QStringLiteral("villages: %1 of %2\n").arg(figures.villages).arg(figures.villageLimit);
    for (int tribe = 1; tribe <= TribeCount; ++tribe)
        text += QStringLiteral("  %1: %2\n").arg(TribeNameOrNumber(names, tribe)).arg(figures.villagesByTribe[tribe]);
    return text;
}

// Unlike the text report, "undrawable" is always present, and a ground's "name" is the catalog's
// name with no fallback, so it can be empty.
QJsonObject StatsJson(const QString& file, const MapStatistics& figures, const TerrainCatalog& names)
{
    QJsonArray grounds;
    for (int ground = 0; ground < int(figures.grounds.size()); ++ground) {
        QJsonObject entry = CountAndShareJson(figures.grounds[ground], figures.cells);
        entry.insert(QStringLiteral("entry"), ground);
        entry.insert(QStringLiteral("name"), EntryName(names, EntryAt(ground)));
        grounds.append(entry);
    }
    QJsonObject overlays;
    for (const Overlay& overlay : Overlays)
        overlays.insert(QLatin1String(overlay.key),
                        CountAndShareJson(figures.*overlay.count, figures.land, "shareOfLand"));
    QJsonArray largest;
    for (const int cells : figures.largestLandmasses)
        largest.append(cells);
    QJsonArray tribes;
    for (int tribe = 1; tribe <= TribeCount; ++tribe) {
        tribes.append(QJsonObject{{QStringLiteral("tribe"), tribe},
                                  {QStringLiteral("name"), names.tribes[tribe].name},
                                  {QStringLiteral("count"), figures.villagesByTribe[tribe]}});
    }
    return QJsonObject{
        {QStringLiteral("file"), file},
        {QStringLiteral("width"), figures.width},
        {QStringLiteral("height"), figures.height},
        {QStringLiteral("cells"), figures.cells},
        {QStringLiteral("grounds"), grounds},
        {QStringLiteral("undrawable"), CountAndShareJson(figures.undrawable, figures.cells)},
        {QStringLiteral("overlays"), overlays},
        {QStringLiteral("land"), CountAndShareJson(figures.land, figures.cells)},
        {QStringLiteral("water"), CountAndShareJson(figures.water, figures.cells)},
        {QStringLiteral("seaLanes"), CountAndShareJson(figures.seaLanes, figures.cells)},
        {QStringLiteral("coastLength"), figures.coastLength},
        {QStringLiteral("landmasses"),
         QJsonObject{{QStringLiteral("count"), figures.landmasses}, {QStringLiteral("largest"), largest}}},
        {QStringLiteral("lakes"), figures.lakes},
        {QStringLiteral("villages"), QJsonObject{{QStringLiteral("count"), figures.villages},
                                                 {QStringLiteral("limit"), figures.villageLimit},
                                                 {QStringLiteral("byTribe"), tribes}}},
    };
}

}  // namespace

// The format is fixed for the call; JSON is printed indented, and text goes out without a final
// flush here.
int RunStats(const QStringList& files, ReportFormat format, ToolContext& context)
{
    return RunOnOneMap(files, QStringLiteral("stats"), context,
                       [&](const QString& file, const ToolMap& map, const TerrainCatalog& catalog) {
                           const MapStatistics figures = CountMap(map.grid(), map.villages());
                           if (format == ReportFormat::Json)
                               context.out << QJsonDocument(StatsJson(file, figures, catalog))
                                                  .toJson(QJsonDocument::Indented);
                           else
                               context.out << StatsText(file, figures, catalog);
                       });
}

}  // namespace arvenna

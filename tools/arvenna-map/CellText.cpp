/*
 * Turns map cells into the names, codes and JSON that the diff, merge and text commands show. The
 * name helpers read the ground from kind and terrain. They read relief and river from the hills
 * and river bits together with the one shared major flag, so major means mountains on hills and a
 * major river on a river. MapText instead packs each cell into two characters taken from the code
 * tables, with an overlay index built from the same three bits. Every tribe name comes from
 * TribeNameOrNumber over the catalog.
 */
#include "CellText.h"

#include "core/PictureSets.h"

#include <QJsonValue>
#include <QStringList>

#include <array>

namespace arvenna {

namespace {

// Land grounds index LandBaseNames by terrain. A special terrain at or beyond SpecialTerrainCount
// is still named, as "special" plus its number: terrain 12 gives "special12".
QString GroundName(const Tile& cell)
{
    if (cell.kind != SpecialTerrain)
        return LandBaseNames[cell.terrain];
    if (cell.terrain < SpecialTerrainCount)
        return SpecialBaseNames[cell.terrain];
    return QStringLiteral("special%1").arg(cell.terrain);
}

// Mountains and hills differ only by the major flag, which RiverName reads as well.
QString ReliefName(const Tile& cell)
{
    if (!cell.hills)
        return QStringLiteral("none");
    return cell.major ? QStringLiteral("mountains") : QStringLiteral("hills");
}

QString RiverName(const Tile& cell)
{
    if (!cell.river)
        return QStringLiteral("none");
    return cell.major ? QStringLiteral("major") : QStringLiteral("minor");
}

// True for a flag that neither relief nor river accounts for, so CellDescription can still show
// it.
bool BareMajorFlag(const Tile& cell)
{
    return cell.major && !cell.hills && !cell.river;
}

// The text's cell codes. Grounds: the land terrains in table order (a
// capital when forested), then the special terrains by number.
constexpr std::array<char, LandTerrainCount> LandCodes = {'t', 'd', 'p', 'r', 'g', 's', 'm', 'w'};
// Indexed by terrain & 7, so any terrain number picks one of the eight codes.
constexpr std::array<char, 8> SpecialCodes = {'a', 'o', 'l', '3', '4', '5', '6', '7'};
// What lies on the ground, by hills + 2 x river + 4 x major.
constexpr std::array<char, 8> OverlayCodes = {'.', 'h', 'v', 'x', '!', 'H', 'V', 'X'};

char GroundCode(const Tile& cell)
{
    if (cell.kind == SpecialTerrain)
        return SpecialCodes[cell.terrain & 7];
    const char code = LandCodes[cell.terrain & 7];
    // A forested land cell takes the capital of its code: 'p' becomes 'P'.
    return cell.kind == ForestedLand ? char(code - 'a' + 'A') : code;
}

char OverlayCode(const Tile& cell)
{
    // Example: hills and major without a river give 1 + 0 + 4 = 5, 'H'. The major flag alone gives
    // 4, '!'. All three bits give 7, 'X'.
    return OverlayCodes[int(cell.hills) + 2 * int(cell.river) + 4 * int(cell.major)];
}

}  // namespace

QString ChangeKindName(ChangeKind kind)
{
    switch (kind) {
    case ChangeKind::Ground:
        return QStringLiteral("ground");
    case ChangeKind::Forest:
        return QStringLiteral("forest");
    case ChangeKind::Relief:
        return QStringLiteral("relief");
    case ChangeKind::River:
        return QStringLiteral("river");
    case ChangeKind::Village:
        return QStringLiteral("village");
    case ChangeKind::Tribe:
        return QStringLiteral("tribe");
    }
    // Reached only for a value outside the enum's named cases, which then gets an empty name.
    return {};
}

// Names come in AllChangeKinds' order whatever the set, and an empty set gives an empty string.
QString ChangeKindNames(CellChanges changes)
{
    QStringList names;
    for (const ChangeKind kind : AllChangeKinds) {
        if (changes.has(kind))
            names << ChangeKindName(kind);
    }
    return names.join(QStringLiteral(", "));
}

QString VillageDescription(int tribe, const TerrainCatalog& names)
{
    return tribe == 0 ? QStringLiteral("no village") : QStringLiteral("village ") + TribeNameOrNumber(names, tribe);
}

QString CellDescription(const Tile& cell, const TerrainCatalog& names)
{
    // Example: forested plains with hills and the major flag give "plains forest mountains", with
    // no "major flag" part, since the hills account for the flag.
    QStringList parts{GroundName(cell)};
    if (cell.kind == ForestedLand)
        parts << QStringLiteral("forest");
    if (cell.hills)
        parts << ReliefName(cell);
    if (cell.river)
        parts << RiverName(cell) + QStringLiteral(" river");
    if (BareMajorFlag(cell))
        parts << QStringLiteral("major flag");
    if (cell.tribe != 0)
        parts << VillageDescription(cell.tribe, names);
    return parts.join(u' ');
}

QJsonValue VillageJson(int tribe, const TerrainCatalog& names)
{
    if (tribe == 0)
        return QJsonValue(QJsonValue::Null);
    return QJsonObject{{QStringLiteral("tribe"), tribe}, {QStringLiteral("name"), TribeNameOrNumber(names, tribe)}};
}

QJsonObject CellJson(const Tile& cell, const TerrainCatalog& names)
{
    // "major" repeats the raw flag even where relief or river already shows it, so a bare major
    // flag can still be told apart.
    return QJsonObject{
        {QStringLiteral("ground"), GroundName(cell)},
        {QStringLiteral("forest"), cell.kind == ForestedLand},
        {QStringLiteral("relief"), ReliefName(cell)},
        {QStringLiteral("river"), RiverName(cell)},
        {QStringLiteral("major"), bool(cell.major)},
        {QStringLiteral("village"), VillageJson(cell.tribe, names)},
    };
}

QString MapText(const MapGrid& grid, const VillageList& villages, bool withVillages, const TerrainCatalog& names)
{
    QString text = QStringLiteral(
                       "size %1 x %2\n"
                       "# ground: t tundra, d desert, p plains, r prarie, g grassland, s savannah, m marsh, w swamp"
                       " (a capital: forested); a arctic, o ocean, l sea lane, 3-7 other special terrain\n"
                       "# on it: . nothing, h hills, H mountains, v minor river, V major river, x hills and minor"
                       " river, X mountains and major river, ! the major flag alone\n")
                       .arg(grid.width())
                       .arg(grid.height());
    // Row labels are right-justified to the widest row number. For 120 rows the last is 119, so
    // the width is 3 and row 7 is written "  7 ". An empty map still gets width 1 through max(...,
    // 0).
    const int numberWidth = int(QString::number(std::max(grid.height() - 1, 0)).size());
    // One byte buffer is reused for each row. Every code is ASCII, so reading it as Latin-1 keeps
    // it exact.
    QByteArray row;
    for (int y = 0; y < grid.height(); ++y) {
        row = QByteArray::number(y).rightJustified(numberWidth, ' ') + ' ';
        const Tile* cells = grid[y];
        for (int x = 0; x < grid.width(); ++x) {
            row += GroundCode(cells[x]);
            row += OverlayCode(cells[x]);
        }
        text += QLatin1String(row) + u'\n';
    }
    // Villages follow in list order, not sorted, each as x,y and then the tribe's name or number.
    if (withVillages) {
        text += QStringLiteral("villages %1\n").arg(villages.size());
        for (const Village& village : villages)
            text += QStringLiteral("%1,%2 %3\n").arg(village.x).arg(village.y).arg(TribeNameOrNumber(names, village.tribe));
    }
    return text;
}

}  // namespace arvenna

#include "StatusText.h"

#include "core/PaletteEntry.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <utility>

namespace arvenna {

namespace {

// A coordinate keeps a blank in the sign position when it is not negative.
QString SignedNumber(int value)
{
    return value < 0 ? QString::number(value) : u' ' + QString::number(value);
}

}  // namespace

QString SpliceText(const QString& text, const QString& replacement, int position, int length)
{
    return text.left(position - 1) + replacement + text.mid(position - 1 + length);
}

QString ReplacePlaceholder(const QString& text, const QString& placeholder, const QString& replacement, qsizetype limit)
{
    // One pass over the text, appending to the result: each splice would copy
    // everything after it again.
    if (placeholder.isEmpty())
        return text.left(limit);
    QString result;
    result.reserve(std::min(text.size(), limit));
    qsizetype from = 0;
    while (result.size() < limit) {
        const qsizetype found = text.indexOf(placeholder, from, Qt::CaseSensitive);
        const qsizetype end = found < 0 ? text.size() : found;
        result += QStringView(text).sliced(from, end - from);
        if (found < 0)
            break;
        result += replacement;
        from = found + placeholder.size();
    }
    result.truncate(limit);
    return result;
}

QString DescribeCell(const TerrainCatalog& catalog, const Tile& cell)
{
    const auto& names = catalog.terrainNames;
    QString description;
    switch (cell.kind) {
    case OpenLand:
        description = names[cell.terrain];
        break;
    case ForestedLand:
        description = QCoreApplication::translate("StatusText", "%1 Forest").arg(catalog.forestNames[cell.terrain]);
        break;
    default:
        // Files of other programs may hold special terrains beyond sea lane:
        // they take the names that follow it in the table.
        description = names[cell.terrain + EntryIndex(PaletteEntry::Arctic)];
        break;
    }
    if (cell.hills)
        description += QStringLiteral(", ") + EntryName(catalog, ReliefEntry(cell.major));
    if (cell.river)
        description += QStringLiteral(", ") + EntryName(catalog, RiverEntry(cell.major));
    if (cell.tribe != 0 && cell.tribe <= TribeCount)
        description = QCoreApplication::translate("StatusText", "%1 with %2 village")
                          .arg(description, catalog.tribes[cell.tribe].name);
    return description;
}

std::array<QString, 4> StatusCaptions(const std::array<QString, 4>& templates, const StatusFacts& facts)
{
    const std::array<std::pair<QString, QString>, 7> passes = {{
        {QStringLiteral("%X"), SignedNumber(facts.cursor.x())},
        {QStringLiteral("%Y"), SignedNumber(facts.cursor.y())},
        {QStringLiteral("%WIDTH%"), QString::number(facts.mapSize.width())},
        {QStringLiteral("%HEIGHT%"), QString::number(facts.mapSize.height())},
        {QStringLiteral("%TERRAIN%"), facts.chosenEntryName},
        {QStringLiteral("%STATUS%"), facts.statusText},
        {QStringLiteral("%SELTERRAIN%"), facts.cursorCell},
    }};
    std::array<QString, 4> captions;
    for (size_t i = 0; i < templates.size(); ++i) {
        QString text = templates[i];
        for (const auto& [placeholder, value] : passes)
            text = ReplacePlaceholder(text, placeholder, value);
        captions[i] = text;
    }
    return captions;
}

}  // namespace arvenna

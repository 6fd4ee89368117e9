#include "StatusText.h"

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

QString ReplacePlaceholder(const QString& text, const QString& placeholder, const QString& replacement,
                           qsizetype limit)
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

QString DescribeCell(const EditorState& state, const Tile& cell)
{
    const auto& names = state.catalog.terrainNames;
    QString description;
    switch (cell.kind) {
    case OpenLand:
        description = names[cell.terrain];
        break;
    case ForestedLand:
        description = state.catalog.forestNames[cell.terrain] + QStringLiteral(" Forest");
        break;
    default:
        // Files of other programs may hold special terrains beyond sea lane:
        // they take the names that follow it in the table.
        description = names[cell.terrain + ArcticEntry];
        break;
    }
    if (cell.hills)
        description += QStringLiteral(", ") + names[cell.major ? MountainsEntry : HillsEntry];
    if (cell.river)
        description += QStringLiteral(", ") + names[cell.major ? MajorRiverEntry : MinorRiverEntry];
    if (cell.tribe != 0 && cell.tribe <= TribeCount)
        description += QStringLiteral(" with ") + state.catalog.tribes[cell.tribe].name + QStringLiteral(" village");
    return description;
}

void DescribeTile(EditorState& state, const QString& statusText)
{
    QString description;
    if (state.mapOpen && state.grid.contains(state.cursorX, state.cursorY))
        description = DescribeCell(state, state.grid.at(state.cursorX, state.cursorY));

    const std::array<std::pair<QString, QString>, 7> passes = {{
        {QStringLiteral("%X"), SignedNumber(state.cursorX)},
        {QStringLiteral("%Y"), SignedNumber(state.cursorY)},
        {QStringLiteral("%WIDTH%"), QString::number(state.mapWidth())},
        {QStringLiteral("%HEIGHT%"), QString::number(state.mapHeight())},
        {QStringLiteral("%TERRAIN%"), state.catalog.terrainNames[state.selectedTerrain]},
        {QStringLiteral("%STATUS%"), statusText},
        {QStringLiteral("%SELTERRAIN%"), description},
    }};
    for (size_t i = 0; i < state.controls.labelTags.size(); ++i) {
        QString text = state.controls.labelTags[i];
        for (const auto& [placeholder, value] : passes)
            text = ReplacePlaceholder(text, placeholder, value);
        state.controls.labelCaptions[i] = text;
    }
    ++state.controls.labelRefreshes;
}

}  // namespace arvenna

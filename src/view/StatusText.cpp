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

QString DescribeCell(const EditorState& state, const Tile& cell)
{
    const auto& names = state.loaded.catalog.terrainNames;
    QString description;
    switch (cell.kind) {
    case OpenLand:
        description = names[cell.terrain];
        break;
    case ForestedLand:
        description = state.loaded.catalog.forestNames[cell.terrain] + QStringLiteral(" Forest");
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
        description +=
            QStringLiteral(" with ") + state.loaded.catalog.tribes[cell.tribe].name + QStringLiteral(" village");
    return description;
}

void DescribeTile(EditorState& state, const QString& statusText)
{
    QString description;
    if (state.mapOpen && state.document.grid().contains(state.view.cursorX, state.view.cursorY))
        description = DescribeCell(state, state.document.grid().at(state.view.cursorX, state.view.cursorY));

    const std::array<std::pair<QString, QString>, 7> passes = {{
        {QStringLiteral("%X"), SignedNumber(state.view.cursorX)},
        {QStringLiteral("%Y"), SignedNumber(state.view.cursorY)},
        {QStringLiteral("%WIDTH%"), QString::number(state.mapWidth())},
        {QStringLiteral("%HEIGHT%"), QString::number(state.mapHeight())},
        {QStringLiteral("%TERRAIN%"), state.loaded.catalog.terrainNames[state.tools.selectedTerrain]},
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

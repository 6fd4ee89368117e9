#include "StatusText.h"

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

QString ReplacePlaceholder(const QString& text, const QString& placeholder, const QString& replacement)
{
    QString result = text;
    qsizetype from = 0;
    for (;;) {
        const qsizetype found = result.indexOf(placeholder, from, Qt::CaseSensitive);
        if (found < 0)
            return result;
        result = SpliceText(result, replacement, static_cast<int>(found) + 1, static_cast<int>(placeholder.size()));
        from = found + replacement.size();
    }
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
        // Foreign files may hold special terrains beyond sea lane: they have no name.
        if (cell.terrain <= SeaLane)
            description = names[cell.terrain + ArcticEntry];
        break;
    }
    if (cell.hills)
        description += QStringLiteral(", ") + names[cell.major ? MountainsEntry : HillsEntry];
    if (cell.river)
        description += QStringLiteral(", ") + names[cell.major ? MajorRiverEntry : MinorRiverEntry];
    if (cell.tribe != 0 && cell.tribe <= TribeCount)
        description += QStringLiteral(" with ") + state.loaded.catalog.tribes[cell.tribe].name + QStringLiteral(" village");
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

#pragma once

#include "core/EditorState.h"
#include "core/MainWindowDesign.h"

#include <QPoint>

#include <algorithm>
#include <ostream>
#include <set>
#include <utility>
#include <vector>

// Readable texts in test failures.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace arvenna {

// Readable cells in test failures.
inline void PrintTo(const Tile& t, std::ostream* os)
{
    *os << "{terrain " << int(t.terrain) << ", kind " << int(t.kind) << ", hills " << t.hills << ", river "
        << t.river << ", major " << int(t.major) << ", tribe " << int(t.tribe) << ", villageIndex "
        << t.villageIndex << "}";
}

}  // namespace arvenna

namespace arvenna::testing {

constexpr Tile PlainsTile{.terrain = 2, .kind = OpenLand};

// The editor as start-up leaves it, with the shipped label templates and short
// names ("T0".."T16", "F0".."F7", "Tribe1".."Tribe8") that tests can expect.
inline EditorState NamedEditor()
{
    EditorState state;
    for (size_t i = 0; i < StatusLabels.size(); ++i)
        state.controls.labelTags[i] = DesignText(DesignOf(StatusLabels[i]).caption);
    for (int i = 0; i < PaletteEntryCount; ++i)
        state.catalog.terrainNames[i] = QStringLiteral("T%1").arg(i);
    for (int i = 0; i < LandTerrainCount; ++i)
        state.catalog.forestNames[i] = QStringLiteral("F%1").arg(i);
    for (int tribe = 1; tribe <= TribeCount; ++tribe)
        state.catalog.tribes[tribe].name = QStringLiteral("Tribe%1").arg(tribe);
    return state;
}

// NamedEditor with an open map of `width` x `height` cells.
inline EditorState OpenMap(int width, int height, Tile fill = PlainsTile)
{
    EditorState state = NamedEditor();
    state.grid = MapGrid(width, height, fill);
    state.mapOpen = true;
    return state;
}

// The cells within `reach` of (cx, cy) along both axes that lie in the map.
inline std::set<std::pair<int, int>> SquareInMap(const EditorState& state, int cx, int cy, int reach)
{
    std::set<std::pair<int, int>> cells;
    for (int y = cy - reach; y <= cy + reach; ++y) {
        for (int x = cx - reach; x <= cx + reach; ++x) {
            if (state.grid.contains(x, y))
                cells.emplace(x, y);
        }
    }
    return cells;
}

// The cells drawn again since the last clear, without repeats.
inline std::set<std::pair<int, int>> RedrawnCells(const EditorState& state)
{
    std::set<std::pair<int, int>> cells;
    for (const QPoint cell : state.controls.redraws.cells)
        cells.emplace(cell.x(), cell.y());
    return cells;
}

// The cells whose fields differ from `fill`.
inline std::set<std::pair<int, int>> ChangedCells(const EditorState& state, Tile fill)
{
    std::set<std::pair<int, int>> cells;
    for (int y = 0; y < state.mapHeight(); ++y) {
        for (int x = 0; x < state.mapWidth(); ++x) {
            if (!(state.grid.at(x, y) == fill))
                cells.emplace(x, y);
        }
    }
    return cells;
}

}  // namespace arvenna::testing

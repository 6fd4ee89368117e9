#pragma once

#include "editing/EditorState.h"
#include "view/MainWindowDesign.h"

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
    *os << "{terrain " << int(t.terrain) << ", kind " << int(t.kind) << ", hills " << t.hills << ", river " << t.river
        << ", major " << int(t.major) << ", tribe " << int(t.tribe) << "}";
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
        state.loaded.catalog.terrainNames[i] = QStringLiteral("T%1").arg(i);
    for (int i = 0; i < LandTerrainCount; ++i)
        state.loaded.catalog.forestNames[i] = QStringLiteral("F%1").arg(i);
    for (int tribe = 1; tribe <= TribeCount; ++tribe)
        state.loaded.catalog.tribes[tribe].name = QStringLiteral("Tribe%1").arg(tribe);
    return state;
}

// NamedEditor with an open map of `width` x `height` cells.
inline EditorState OpenMap(int width, int height, Tile fill = PlainsTile)
{
    EditorState state = NamedEditor();
    state.document.replaceMap(MapGrid(width, height, fill), {}, {}, false, false);
    state.document.takeChanges();
    state.mapOpen = true;
    return state;
}

// Sets up the open map for a test: `change` gets copies of the grid and the
// village list, and the map is replaced by them, with the same file and
// unsaved state and an empty history. Villages mark their cells.
template <typename Change> void SetUpMap(EditorState& state, Change change)
{
    MapGrid grid = state.document.grid();
    VillageList villages = state.document.villages();
    change(grid, villages);
    const bool unsaved = state.document.dirty();
    state.document.replaceMap(std::move(grid), std::move(villages), state.document.filePath(),
                              state.document.readOnly(), unsaved);
    state.document.takeChanges();
}

// The open map gets a file, a read-only state and an unsaved state, as Open
// and the edits would leave them.
inline void SetUpFile(EditorState& state, const QString& path, bool readOnly, bool unsaved)
{
    state.document.replaceMap(MapGrid(state.document.grid()), VillageList(state.document.villages()), path, readOnly,
                              unsaved);
    state.document.takeChanges();
}

// The cells within `reach` of (cx, cy) along both axes that lie in the map.
inline std::set<std::pair<int, int>> SquareInMap(const EditorState& state, int cx, int cy, int reach)
{
    std::set<std::pair<int, int>> cells;
    for (int y = cy - reach; y <= cy + reach; ++y) {
        for (int x = cx - reach; x <= cx + reach; ++x) {
            if (state.document.grid().contains(x, y))
                cells.emplace(x, y);
        }
    }
    return cells;
}

// The cells and their four neighbours in the map: what a change draws again,
// since relief and river join across the cell edges.
inline std::set<std::pair<int, int>> WithNeighbours(const EditorState& state,
                                                    const std::set<std::pair<int, int>>& cells)
{
    std::set<std::pair<int, int>> drawn;
    for (const auto& [x, y] : cells) {
        for (const auto& [dx, dy] : std::set<std::pair<int, int>>{{0, 0}, {0, -1}, {-1, 0}, {1, 0}, {0, 1}}) {
            if (state.document.grid().contains(x + dx, y + dy))
                drawn.emplace(x + dx, y + dy);
        }
    }
    return drawn;
}

// The cells drawn again since the last clear, without repeats.
inline std::set<std::pair<int, int>> RedrawnCells(const EditorState& state)
{
    std::set<std::pair<int, int>> cells;
    for (const QPoint cell : state.view.redraws.cells)
        cells.emplace(cell.x(), cell.y());
    return cells;
}

// The cells whose fields differ from `fill`.
inline std::set<std::pair<int, int>> ChangedCells(const EditorState& state, Tile fill)
{
    std::set<std::pair<int, int>> cells;
    for (int y = 0; y < state.mapHeight(); ++y) {
        for (int x = 0; x < state.mapWidth(); ++x) {
            if (!(state.document.grid().at(x, y) == fill))
                cells.emplace(x, y);
        }
    }
    return cells;
}

}  // namespace arvenna::testing

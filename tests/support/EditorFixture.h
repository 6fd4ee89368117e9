#pragma once

#include "editing/EditorState.h"
#include "view/MainWindowDesign.h"
#include "view/RedrawCells.h"

#include <QObject>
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

// Gives the editor the shipped label templates and short names ("T0".."T16",
// "F0".."F7", "Tribe1".."Tribe8") that tests can expect.
inline void NameEditor(EditorState& state)
{
    for (size_t i = 0; i < StatusLabels.size(); ++i)
        state.controls.labelTags[i] = DesignText(DesignOf(StatusLabels[i]).caption);
    for (int i = 0; i < PaletteEntryCount; ++i)
        state.loaded.catalog.terrainNames[i] = QStringLiteral("T%1").arg(i);
    for (int i = 0; i < LandTerrainCount; ++i)
        state.loaded.catalog.forestNames[i] = QStringLiteral("F%1").arg(i);
    for (int tribe = 1; tribe <= TribeCount; ++tribe)
        state.loaded.catalog.tribes[tribe].name = QStringLiteral("Tribe%1").arg(tribe);
}

// The editor as start-up leaves it, named as NameEditor names it.
inline EditorState NamedEditor()
{
    EditorState state;
    NameEditor(state);
    return state;
}

// NamedEditor with an open map of `width` x `height` cells.
inline EditorState OpenMap(int width, int height, Tile fill = PlainsTile)
{
    EditorState state = NamedEditor();
    state.document.replaceMap(MapGrid(width, height, fill), {}, {}, false, false);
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
}

// The open map gets a file, a read-only state and an unsaved state, as Open
// and the edits would leave them.
inline void SetUpFile(EditorState& state, const QString& path, bool readOnly, bool unsaved)
{
    state.document.replaceMap(MapGrid(state.document.grid()), VillageList(state.document.villages()), path, readOnly,
                              unsaved);
}

// The centre of a cell, in pixels of the map surface at the current cell size.
inline QPointF CellCentre(const EditorState& state, QPoint cell)
{
    return QPointF((cell.x() + 0.5) * state.view.tileSize, (cell.y() + 0.5) * state.view.tileSize);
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

// What the document and the cursor of an editor announce, from its making or
// the last clear(): the cells a view draws again for the changed cells (with
// their neighbours), new maps, and the cursor's moves. Make it once the
// editor state has its final place.
class Announcements {
public:
    explicit Announcements(const EditorState& state) : state_(state)
    {
        QObject::connect(&state.document.events(), &DocumentEvents::cellsChanged, &context_,
                         [this](const MapChanges& changes) {
                             ++cellAnnouncements;
                             const MapChanges redraw = CellsToRedraw(changes, state_.document.size());
                             for (const QPoint cell : redraw.cells)
                                 redrawn.emplace(cell.x(), cell.y());
                             redrawnListed += redraw.cells.size();
                             if (!redraw.listed())
                                 redrawnArea |= redraw.area;
                         });
        QObject::connect(&state.document.events(), &DocumentEvents::mapReplaced, &context_, [this] { ++mapsReplaced; });
        QObject::connect(&state.view.cursor.events(), &CursorEvents::moved, &context_, [this] { ++cursorMoves; });
    }

    bool empty() const { return cellAnnouncements == 0 && mapsReplaced == 0; }
    void clear()
    {
        redrawn.clear();
        redrawnArea = QRect();
        redrawnListed = 0;
        cellAnnouncements = 0;
        mapsReplaced = 0;
        cursorMoves = 0;
    }

    std::set<std::pair<int, int>> redrawn;  // each cell drawn again, once
    QRect redrawnArea;                      // cells drawn again as a block, without a list
    std::size_t redrawnListed = 0;          // cells drawn again, counted each time
    int cellAnnouncements = 0;
    int mapsReplaced = 0;
    int cursorMoves = 0;

private:
    const EditorState& state_;
    QObject context_;  // ends the connections with the recorder
};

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

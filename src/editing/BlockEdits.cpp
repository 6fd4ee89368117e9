#include "BlockEdits.h"

#include "Selecting.h"
#include "Villages.h"

#include <array>
#include <map>

namespace arvenna {

CellBlock LiftCells(const MapDocument& document, const CellSelection& selection)
{
    CellBlock block;
    if (selection.empty())
        return block;
    const QRect box = selection.bounds();
    block.size = box.size();
    block.cells.assign(static_cast<std::size_t>(box.width()) * box.height(), OceanTile);
    block.taken.assign(block.cells.size(), 0);
    const MapGrid& grid = document.grid();
    selection.forEachRun([&](int y, int left, int end) {
        for (int x = left; x < end; ++x) {
            const std::size_t at = block.index(x - box.left(), y - box.top());
            block.cells[at] = grid.at(x, y);
            block.cells[at].tribe = 0;
            block.taken[at] = 1;
        }
    });
    // In list order, each entry that its cell names.
    const VillageList& villages = document.villages();
    for (std::size_t i = 0; i < villages.size(); ++i) {
        const Village& v = villages[i];
        if (!selection.contains(v.x, v.y) || document.villageIndexAt(v.x, v.y) != static_cast<std::int32_t>(i))
            continue;
        block.villages.push_back({v.tribe, static_cast<std::int16_t>(v.x - box.left()),
                                  static_cast<std::int16_t>(v.y - box.top())});
    }
    return block;
}

Tile SurroundingGround(const MapGrid& grid, const CellSelection& selection)
{
    // Grounds are counted by kind (land or special) and terrain.
    std::map<std::pair<bool, int>, int> counts;
    selection.forEachRun([&](int y, int left, int end) {
        for (int x = left; x < end; ++x) {
            for (const QPoint step : std::array<QPoint, 4>{{{0, -1}, {-1, 0}, {1, 0}, {0, 1}}}) {
                const QPoint n(x + step.x(), y + step.y());
                if (!grid.contains(n.x(), n.y()) || selection.contains(n))
                    continue;
                const Tile& t = grid.at(n.x(), n.y());
                ++counts[{t.kind == SpecialTerrain, t.terrain}];
            }
        }
    });
    if (counts.empty())
        return OceanTile;
    const auto most =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    Tile ground;
    ground.kind = most->first.first ? SpecialTerrain : OpenLand;
    ground.terrain = static_cast<std::uint8_t>(most->first.second);
    return ground;
}

void PlaceBlock(MapDocument& document, const CellBlock& block, QPoint at, VillageRefusals& refusals)
{
    const MapGrid& grid = document.grid();
    const QRect onMap = QRect(at, block.size) & QRect(QPoint(0, 0), grid.size());
    for (int y = onMap.top(); y <= onMap.bottom(); ++y) {
        for (int x = onMap.left(); x <= onMap.right(); ++x) {
            const int bx = x - at.x();
            const int by = y - at.y();
            if (!block.takes(bx, by))
                continue;
            document.removeVillage(x, y);
            document.setCellLook(x, y, block.cells[block.index(bx, by)]);
        }
    }
    std::vector<SymmetricVillage> villages;
    for (const Village& v : block.villages) {
        const QPoint cell(at.x() + v.x, at.y() + v.y);
        if (grid.contains(cell.x(), cell.y()))
            villages.push_back({cell, v.tribe});
    }
    PlaceVillages(document, villages, refusals);
}

bool PasteBlock(MapDocument& document, const CellBlock& block, QPoint at, VillageRefusals& refusals)
{
    document.beginEdit(EditKind::Paste);
    {
        const MapDocument::ChangeBatch batch(document);
        PlaceBlock(document, block, at, refusals);
    }
    // Inside the step, so that undo gives back the selection before it.
    document.setSelection(block.cellsAt(at, document.size()));
    return document.endEdit();
}

namespace {

// Lifts the selected cells, leaves the surrounding ground behind, and puts
// `moved` (the lifted block changed) at `to`, as one step of `kind`.
template <typename Change>
bool RelocateSelection(MapDocument& document, EditKind kind, VillageRefusals& refusals, Change change)
{
    const CellSelection selection = document.selection();
    if (selection.empty())
        return false;
    const CellBlock lifted = LiftCells(document, selection);
    QPoint to = selection.bounds().topLeft();
    const CellBlock moved = change(lifted, to);
    const Tile ground = SurroundingGround(document.grid(), selection);
    document.beginEdit(kind);
    {
        const MapDocument::ChangeBatch batch(document);
        selection.forEachRun([&](int y, int left, int end) {
            for (int x = left; x < end; ++x) {
                document.removeVillage(x, y);
                document.setCellLook(x, y, ground);
            }
        });
        PlaceBlock(document, moved, to, refusals);
    }
    document.setSelection(moved.cellsAt(to, document.size()));
    return document.endEdit();
}

}  // namespace

bool MoveSelection(MapDocument& document, QPoint by, VillageRefusals& refusals)
{
    if (by.isNull())
        return false;
    return RelocateSelection(document, EditKind::Move, refusals, [by](const CellBlock& block, QPoint& to) {
        to += by;
        return block;
    });
}

bool TurnSelection(MapDocument& document, BlockTurn turn, VillageRefusals& refusals)
{
    const bool flip = turn == BlockTurn::FlipHorizontal || turn == BlockTurn::FlipVertical;
    return RelocateSelection(document, flip ? EditKind::Flip : EditKind::Rotate, refusals,
                             [turn](const CellBlock& block, QPoint& to) {
                                 to = TurnedOrigin(block.size, to, turn);
                                 return TurnedBlock(block, turn);
                             });
}

}  // namespace arvenna

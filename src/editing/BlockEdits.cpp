/*
 * Copies selected cells into a CellBlock and writes blocks back onto the map, for paste, move,
 * flip and rotate. LiftCells records the cells without their tribes, plus the village entries they
 * own, relative to the selection's bounding box. PlaceBlock writes the cells and places the
 * villages through PlaceVillages. RelocateSelection, shared by moving and turning, lifts the
 * block, lets a callback change it and its origin, fills the selection with the surrounding ground
 * and then places the result. Each edit runs between beginEdit and endEdit, with a ChangeBatch
 * around the map changes, and sets the new selection before endEdit.
 */
#include "BlockEdits.h"

#include "Selecting.h"
#include "Villages.h"

#include <array>
#include <map>
#include <set>

namespace arvenna {

CellBlock LiftCells(const MapDocument& document, const CellSelection& selection)
{
    CellBlock block;
    if (selection.empty())
        return block;
    const QRect box = selection.bounds();
    block.size = box.size();
    // Cells of the bounding box outside the selection stay ocean with taken 0, so placing the
    // block leaves their map cells alone.
    block.cells.assign(static_cast<std::size_t>(box.width()) * box.height(), OceanTile);
    block.taken.assign(block.cells.size(), 0);
    const MapGrid& grid = document.grid();
    selection.forEachRun([&](int y, int left, int end) {
        for (int x = left; x < end; ++x) {
            const std::size_t at = block.index(x - box.left(), y - box.top());
            block.cells[at] = grid.at(x, y);
            // Tribes are cleared, so villages come back only from block.villages.
            block.cells[at].tribe = 0;
            block.taken[at] = 1;
        }
    });
    // In list order, each entry that its cell names.
    const VillageList& villages = document.villages();
    for (std::size_t i = 0; i < villages.size(); ++i) {
        const Village& v = villages[i];
        // An entry outside the selection, or one whose cell names another entry, is left out; the
        // entries kept stay in list order.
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
            // Each side neighbour of a selected cell counts once for that cell if it lies on the
            // map and outside the selection, so a neighbour beside two selected cells counts
            // twice.
            for (const QPoint step : std::array<QPoint, 4>{{{0, -1}, {-1, 0}, {1, 0}, {0, 1}}}) {
                const QPoint n(x + step.x(), y + step.y());
                if (!grid.contains(n.x(), n.y()) || selection.contains(n))
                    continue;
                const Tile& t = grid.at(n.x(), n.y());
                // Open and forested land share a key; relief, river and village are ignored.
                ++counts[{t.kind == SpecialTerrain, t.terrain}];
            }
        }
    });
    // This happens when no selected cell has such a neighbour, as with a selection of the whole
    // map.
    if (counts.empty())
        return OceanTile;
    // Ties go to the first key in map order: land before special, and a lower terrain first.
    const auto most =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    // Land comes back as open land, with no hills or river.
    Tile ground;
    ground.kind = most->first.first ? SpecialTerrain : OpenLand;
    ground.terrain = static_cast<std::uint8_t>(most->first.second);
    return ground;
}

namespace {

// The tribe of the block's village on each of its cells, 0 where none.
std::vector<std::uint8_t> VillageTribes(const CellBlock& block)
{
    std::vector<std::uint8_t> tribes(block.cells.size(), 0);
    for (const Village& v : block.villages) {
        // A village outside the block is dropped; of two villages on one cell, the later one wins.
        if (v.x >= 0 && v.y >= 0 && v.x < block.size.width() && v.y < block.size.height())
            tribes[block.index(v.x, v.y)] = v.tribe;
    }
    return tribes;
}

}  // namespace

void PlaceBlock(MapDocument& document, const CellBlock& block, QPoint at, VillageRefusals& refusals)
{
    const MapGrid& grid = document.grid();
    // The block is clipped to the map. QRect's right and bottom are inclusive, hence the <= below.
    const QRect onMap = QRect(at, block.size) & QRect(QPoint(0, 0), grid.size());
    // A village the block puts on a cell that has one of that tribe already
    // stays, and keeps its place in the village list.
    const std::vector<std::uint8_t> tribes = VillageTribes(block);
    for (int y = onMap.top(); y <= onMap.bottom(); ++y) {
        for (int x = onMap.left(); x <= onMap.right(); ++x) {
            const int bx = x - at.x();
            const int by = y - at.y();
            if (!block.takes(bx, by))
                continue;
            // A cell loses its village when the tribe differs from the block's, including a
            // village where the block has none; equal tribes, none included, keep what is there.
            if (grid.at(x, y).tribe != tribes[block.index(bx, by)])
                document.removeVillage(x, y);
            document.setCellLook(x, y, block.cells[block.index(bx, by)]);
        }
    }
    std::vector<SymmetricVillage> villages;
    for (const Village& v : block.villages) {
        const QPoint cell(at.x() + v.x, at.y() + v.y);
        // Villages landing off the map are dropped before placing.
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
    // Copied, because the document's selection changes before the edit ends.
    const CellSelection selection = document.selection();
    if (selection.empty())
        return false;
    const CellBlock lifted = LiftCells(document, selection);
    QPoint to = selection.bounds().topLeft();
    const CellBlock moved = change(lifted, to);
    // Taken from the grid before any cell is cleared.
    const Tile ground = SurroundingGround(document.grid(), selection);
    // A village that ends on a cell that has one of its tribe (its own
    // cell, when the turn leaves it there) is not taken away.
    std::set<std::pair<int, int>> staying;
    for (const Village& v : moved.villages) {
        const QPoint cell = to + QPoint(v.x, v.y);
        // Only cells inside the selection need this; cells outside it are settled by PlaceBlock's
        // own tribe comparison.
        if (selection.contains(cell) && document.grid().at(cell.x(), cell.y()).tribe == v.tribe)
            staying.emplace(cell.y(), cell.x());
    }
    document.beginEdit(kind);
    {
        const MapDocument::ChangeBatch batch(document);
        selection.forEachRun([&](int y, int left, int end) {
            for (int x = left; x < end; ++x) {
                if (!staying.contains({y, x}))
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
    // A zero offset, or one that KeptOnMap turns back into the current position, makes no edit
    // step and returns false.
    if (by.isNull())
        return false;
    const QRect from = document.selection().bounds();
    const QPoint at = KeptOnMap(from.topLeft() + by, from.size(), document.size());
    if (at == from.topLeft())
        return false;
    return RelocateSelection(document, EditKind::Move, refusals, [at](const CellBlock& block, QPoint& to) {
        to = at;
        return block;
    });
}

bool TurnFitsOnMap(const CellSelection& selection, BlockTurn turn, QSize mapSize)
{
    const QSize size = selection.bounds().size();
    // Rotations swap width and height: a 3×5 selection rotated on a 4-wide map needs width 5 and
    // is refused.
    const QSize turned = turn == BlockTurn::RotateClockwise || turn == BlockTurn::RotateAnticlockwise
                             ? size.transposed()
                             : size;
    return turned.width() <= mapSize.width() && turned.height() <= mapSize.height();
}

bool TurnSelection(MapDocument& document, BlockTurn turn, VillageRefusals& refusals)
{
    if (!TurnFitsOnMap(document.selection(), turn, document.size()))
        return false;
    const bool flip = turn == BlockTurn::FlipHorizontal || turn == BlockTurn::FlipVertical;
    return RelocateSelection(document, flip ? EditKind::Flip : EditKind::Rotate, refusals,
                             [turn, mapSize = document.size()](const CellBlock& block, QPoint& to) {
                                 CellBlock turned = TurnedBlock(block, turn);
                                 // The origin from TurnedOrigin is passed through KeptOnMap with
                                 // the turned size.
                                 to = KeptOnMap(TurnedOrigin(block.size, to, turn), turned.size, mapSize);
                                 return turned;
                             });
}

}  // namespace arvenna
